#pragma once

#include "desktop/stage.h"

#include <mutex>

namespace qarvo {

/// What the desktop needs of the application's main window. All of it is called on Qt's thread.
class MainFrame {
public:
    virtual ~MainFrame() = default;

    virtual QWidget& frameWindow() = 0;
    /// An empty widget with a layout, for the first window of a procedure that the main window has started.
    virtual QWidget* openPage() = 0;
    virtual void showPage(QWidget& page) = 0;
    virtual void closePage(QWidget& page) = 0;
    /// The stage in front is another, or shows something else.
    virtual void frontChanged() = 0;
    virtual void programStopped() = 0;
};

/// The screen, in Qt. It gives every procedure a stage, and takes each key and click to the stage it is meant for.
/// It lives on Qt's thread, and must outlive the procedures.
class Desktop : public QObject, public Screen {
public:
    explicit Desktop(MainFrame& frame);
    ~Desktop() override;

    /// A procedure that is started from Qt's thread gets a page of the main window.
    std::unique_ptr<Terminal> openTerminal() override;
    void stopProgram() override;

    /// The one in front is the last.
    [[nodiscard]] std::vector<Stage*> stages() const;
    [[nodiscard]] Stage* front() const { return stages_.empty() ? nullptr : stages_.back().stage.get(); }
    [[nodiscard]] Stage* stageOf(const QWidget& widget) const;
    /// The user has turned to this stage.
    void turnTo(Stage& stage);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Mailbox;
    class StageDoor;
    struct Staged {
        std::shared_ptr<Mailbox> mailbox;
        std::unique_ptr<Stage> stage;
    };

    void onQtsThread(std::function<void()> errand);
    void customEvent(QEvent* bell) override;
    void openStage(const std::shared_ptr<Mailbox>& mailbox, QWidget* page);
    void present(const std::shared_ptr<Mailbox>& mailbox, const Scene& scene);
    void closeStage(const std::shared_ptr<Mailbox>& mailbox);
    [[nodiscard]] Stage* stageForKeys(const QWidget& receiver) const;
    bool takeKey(const QWidget& receiver, QEvent& event);
    bool takeComposedText(const QWidget& receiver, const QEvent& event);
    bool takeMouse(const QWidget& receiver, QEvent& event);

    MainFrame& frame_;
    std::vector<Staged> stages_;

    std::mutex mutex_; ///< for the two below, which any thread may use
    std::vector<std::weak_ptr<Mailbox>> mailboxes_;
    bool stopped_ = false;

    std::mutex errandsMutex_;
    std::vector<std::function<void()>> errands_;
};

} // namespace qarvo
