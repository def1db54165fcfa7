#pragma once

#include "desktop/notice.h"
#include "desktop/window_widget.h"

#include <QTimer>

#include <deque>
#include <variant>

namespace qarvo {

/// One procedure's part of the screen: its windows, of which only the last takes input, and what the user did
/// while it was busy. Every key and click joins that queue, and leaves it in order when the procedure waits.
class Stage : public QObject {
public:
    /// The first window fills `page`, if there is one. All others are windows of their own, over `host`; they come
    /// and go with the page, or they would cover the list that the user has turned to.
    Stage(std::function<void(Input)> deliver, QWidget* host, QWidget* page);
    ~Stage() override;

    /// The procedure waits, and this is what it shows. Only a stage that is in front may take the keyboard.
    void present(const Scene& scene, bool isInFront);

    void type(const Keystroke& stroke);
    /// For whichever window is on top when its turn comes: the toolbar's keys, for one.
    void tell(const Input& input);
    /// The user pressed a mouse button on one of this stage's widgets that is not blocked.
    void pressedOn(const QWidget& widget);
    void bringToFront();

    [[nodiscard]] bool owns(const QWidget& widget) const;
    /// It lies behind the window or notice that takes the input.
    [[nodiscard]] bool blocks(const QWidget& widget) const;
    /// The key is for the procedure, rather than for the host's menu or a dialog of Qt's own.
    [[nodiscard]] bool wants(const Keystroke& stroke, const QWidget& receiver) const;

    [[nodiscard]] bool isBusy() const { return busy_; }
    [[nodiscard]] bool hasBacklog() const { return !held_.empty(); }
    /// It shows more than the page with which it began.
    [[nodiscard]] bool hasWindowsOpen() const { return notice_.window || windows_.size() > (page_ ? 1U : 0U); }
    [[nodiscard]] QWidget* page() const { return page_; }
    [[nodiscard]] QWidget* noticeWindow() const { return notice_.window; }
    [[nodiscard]] WindowWidget* topWindow() const { return windows_.empty() ? nullptr : windows_.back().data(); }
    [[nodiscard]] ToolbarView toolbar() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr long long anyWindow = -1;

    struct Deed {
        Input input;
        long long window = anyWindow;
        long long firstRowNumber = 0; ///< of the list at the time: its rows may slide before the deed's turn comes
    };
    struct Typed {
        Keystroke stroke;
        bool soughtLocator = false;
    };

    void presentWindows(const Scene& scene);
    void openWindow(const std::shared_ptr<const WindowView>& view);
    void closeWindowsFrom(std::size_t first);
    void dismiss(QWidget* window);
    void discardWhenLeft(const QPointer<QWidget>& window, int tries);
    void presentNotice(const Scene& scene);
    void closeNotice();
    void showWindow(QWidget* window) const;
    [[nodiscard]] QWidget* front() const;

    void hold(Input input, long long window);
    void replay();
    void replay(const Typed& typed);
    void replay(Deed deed);
    void send(const Input& input);
    void showBusyCursor(bool shows);

    std::function<void(Input)> deliver_;
    QPointer<QWidget> host_;
    QPointer<QWidget> page_;
    std::vector<QPointer<WindowWidget>> windows_;
    Notice notice_;
    std::vector<QPointer<QWidget>> leaving_; ///< closed, but perhaps still with the keyboard
    std::deque<std::variant<Typed, Deed>> held_;
    bool busy_ = true;
    bool replaying_ = false;
    bool isInFront_ = true;
    QTimer patience_;
};

} // namespace qarvo
