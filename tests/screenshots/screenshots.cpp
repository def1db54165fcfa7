/*
 * Turns what a desk shows into pictures and checks that windows fit a small screen. A scene is
 * drawn as a message box, as printed pages or as its top window, using the desktop's own widgets
 * on Qt's offscreen platform. All pictures end in keep, which saves them if a folder is named. The
 * size check is made for desk windows and does not depend on saving.
 */
#include "screenshots/screenshots.h"

#include "desktop/appearance.h"
#include "desktop/notice.h"
#include "desktop/offscreen.h"
#include "desktop/pages.h"
#include "desktop/window_widget.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>

namespace qarvo {
namespace {

/// What a screen of 1366x768 leaves inside a window's frame, beside the desktop's panel.
constexpr QSize smallestRoom(1360, 700);

/// Windows that place themselves on the screen are shown on one of that size, not on the platform's usual 800x600.
const bool onTheSmallestScreen = [] {
    // Static, since the file is deleted with its object and Qt has yet to read it.
    static QTemporaryFile screens;
    if (!screens.open())
        return false;
    screens.write(R"({"screens": [{"name": "Smallest", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
    // Qt opens the file by name, so the text must have left this object's buffer.
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
    return true;
}();

void keep(const std::string& name, const QImage& picture)
{
    if (const QString folder = qEnvironmentVariable("QARVO_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(qt(name) + ".png"))) << name;
    }
}

QImage pictureOf(QWidget& window)
{
    window.show();
    window.activateWindow();
    for (int round = 0; round < 3; ++round) // nested layouts settle one level at a time
        QApplication::processEvents();
    return window.grab().toImage();
}

void shootWindow(const std::string& name, const std::shared_ptr<const WindowView>& view)
{
    WindowWidget window(
        view, [](const Input&) {}, nullptr);
    // Each side is limited by itself: a hint of 1500x600 becomes 1360x600, and the missing width
    // then shows up in the scroll bar below.
    window.resize(window.sizeHint().boundedTo(smallestRoom));
    window.takeFocus();
    keep(name, pictureOf(window));
    const auto* scroller = window.findChild<QScrollArea*>();
    // A scroll bar's maximum is how far the content reaches beyond the view, so 0 means that all
    // of it is in sight.
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0) << name << " is too wide for a small screen";
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0) << name << " is too high for a small screen";
}

void shootPages(const std::string& name, const Printout& printout)
{
    const Pages pages(printout);
    for (int page = 0; page < pages.count(); ++page) {
        // The sheet is measured in device pixels but drawn on in logical ones. At a ratio of 2, a
        // page of 600x800 gets 1200x1600 pixels.
        QImage sheet((pages.size() * qApp->devicePixelRatio()).toSize(), QImage::Format_RGB32);
        sheet.setDevicePixelRatio(qApp->devicePixelRatio());
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        pages.draw(page, painter);
        // The first page keeps the plain name, and the second becomes NAME-2.
        keep(page == 0 ? name : name + "-" + std::to_string(page + 1), sheet);
    }
}

// Walks down the layout until it meets a sheet, then draws one picture for each shown tab. It does
// not go further into the tabs, so a sheet within a tab is drawn with whatever tab it has in
// front.
void shootTabsIn(const std::string& name, const Layout& node, const WindowView& window)
{
    const bool isSheet = node.control != noControl && window.controls[node.control].kind == ControlKind::sheet;
    for (const Layout& child : node.children) {
        if (!isSheet) {
            shootTabsIn(name, child, window);
        } else if (const ControlView& tab = window.controls[child.control]; tab.shown) {
            // The tab is turned in a copy of the view, so the procedure behind the desk gets no
            // input.
            const auto turned = std::make_shared<WindowView>(window);
            turned->controls[node.control].current = child.control;
            // A tab called "Extra Fields" adds "extra-fields" to the name, and empty parts are
            // dropped so that punctuation leaves no stray dashes.
            const QStringList words = qt(tab.name).toLower().split(QRegularExpression("\\W+"), Qt::SkipEmptyParts);
            shootWindow(name + "-" + words.join('-').toStdString(), turned);
        }
    }
}

} // namespace

void Screenshots::shoot(const std::string& name, const Desk& desk)
{
    const Scene scene = desk.scene();
    if (scene.message) {
        const std::unique_ptr<QWidget> box(noticeOf(
                                               *scene.message, [](bool) {}, nullptr)
                                               .window);
        shoot(name, *box);
    } else if (scene.printout) {
        shootPages(name, *scene.printout);
    } else {
        // The assertion leaves the function, so back() is not reached on an empty list.
        ASSERT_FALSE(scene.windows.empty()) << name << ": no window is open";
        shootWindow(name, scene.windows.back());
    }
}

void Screenshots::shootTabs(const std::string& name, const Desk& desk)
{
    const Scene scene = desk.scene();
    ASSERT_FALSE(scene.windows.empty()) << name << ": no window is open";
    shootTabsIn(name, *scene.windows.back()->layout, *scene.windows.back());
}

void Screenshots::shoot(const std::string& name, QWidget& window)
{
    keep(name, pictureOf(window));
}

} // namespace qarvo
