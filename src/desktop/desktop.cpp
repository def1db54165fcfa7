#include "desktop/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>

#include <condition_variable>

namespace qarvo {
namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

/// These work the same in every window, so they are the main window's shortcuts.
bool isMainFrameKey(const Keystroke& stroke)
{
    return stroke.key == Qt::Key_F1 || stroke.key == Qt::Key_F6 || stroke.key == Qt::Key_F10 ||
           (stroke.modifiers == Qt::ControlModifier &&
            (stroke.key == Qt::Key_Q || (stroke.key >= Qt::Key_1 && stroke.key <= Qt::Key_9)));
}

} // namespace

/// Carries one input at a time from Qt's thread to the procedure's. A `quit` stays in it for good.
struct Desktop::Mailbox {
    void put(Input next)
    {
        const std::lock_guard lock(mutex);
        if (!holdsQuit())
            input = std::move(next);
        filled.notify_one();
    }

    Input take()
    {
        std::unique_lock lock(mutex);
        filled.wait(lock, [this] { return input.has_value(); });
        return holdsQuit() ? *input : *std::exchange(input, std::nullopt);
    }

    [[nodiscard]] bool holdsQuit() const { return input && input->action == Input::Action::quit; }

    std::mutex mutex;
    std::condition_variable filled;
    std::optional<Input> input;
};

/// The procedure's end of its stage.
class Desktop::StageDoor : public Terminal {
public:
    StageDoor(Desktop& desktop, std::shared_ptr<Mailbox> mailbox) : desktop_(desktop), mailbox_(std::move(mailbox)) {}

    ~StageDoor() override
    {
        desktop_.onQtsThread([&desktop = desktop_, mailbox = mailbox_] { desktop.closeStage(mailbox); });
    }

    Input await(const Scene& scene) override
    {
        desktop_.onQtsThread([&desktop = desktop_, mailbox = mailbox_, scene] { desktop.present(mailbox, scene); });
        return mailbox_->take();
    }

private:
    Desktop& desktop_;
    std::shared_ptr<Mailbox> mailbox_;
};

Desktop::Desktop(MainFrame& frame) : frame_(frame)
{
    qApp->installEventFilter(this);
}

Desktop::~Desktop()
{
    qApp->removeEventFilter(this);
    stages_.clear();
    // The windows hold views, which must go before the module that made them does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<Terminal> Desktop::openTerminal()
{
    const auto mailbox = std::make_shared<Mailbox>();
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(mailboxes_, [](const auto& old) { return old.expired(); });
        mailboxes_.push_back(mailbox);
        if (stopped_)
            mailbox->put({.action = Input::Action::quit});
    }
    if (QThread::currentThread() == thread())
        openStage(mailbox, frame_.openPage());
    else
        onQtsThread([this, mailbox] { openStage(mailbox, nullptr); });
    return std::make_unique<StageDoor>(*this, mailbox);
}

void Desktop::stopProgram()
{
    const std::lock_guard lock(mutex_);
    if (std::exchange(stopped_, true))
        return;
    for (const std::weak_ptr<Mailbox>& open : mailboxes_) {
        if (const std::shared_ptr<Mailbox> mailbox = open.lock())
            mailbox->put({.action = Input::Action::quit});
    }
    onQtsThread([this] { frame_.programStopped(); });
}

// Qt only rings the bell. The errand goes under a lock of ours, since the thread sanitizer cannot see Qt's.
void Desktop::onQtsThread(std::function<void()> errand)
{
    const std::lock_guard lock(errandsMutex_);
    errands_.push_back(std::move(errand));
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Desktop::customEvent(QEvent* /*bell*/)
{
    std::unique_lock lock(errandsMutex_);
    const std::function<void()> errand = std::move(errands_.front());
    errands_.erase(errands_.begin());
    lock.unlock();
    errand();
}

void Desktop::openStage(const std::shared_ptr<Mailbox>& mailbox, QWidget* page)
{
    const auto deliver = [mailbox](Input input) { mailbox->put(std::move(input)); };
    stages_.push_back({mailbox, std::make_unique<Stage>(deliver, &frame_.frameWindow(), page)});
    if (page)
        frame_.showPage(*page);
    front()->bringToFront();
    frame_.frontChanged();
}

void Desktop::present(const std::shared_ptr<Mailbox>& mailbox, const Scene& scene)
{
    if (const std::lock_guard lock(mutex_); stopped_)
        return;
    Stage& stage = *std::ranges::find(stages_, mailbox, &Staged::mailbox)->stage;
    stage.present(scene, &stage == front());
    frame_.frontChanged();
}

void Desktop::closeStage(const std::shared_ptr<Mailbox>& mailbox)
{
    const auto place = std::ranges::find(stages_, mailbox, &Staged::mailbox);
    const bool wasInFront = place->stage.get() == front();
    std::unique_ptr<Stage> ended = std::move(place->stage);
    stages_.erase(place);

    QWidget* page = ended->page();
    ended.reset();
    if (wasInFront && front()) {
        if (front()->page())
            frame_.showPage(*front()->page());
        front()->bringToFront();
        front()->tell({.action = Input::Action::activate});
    }
    if (page)
        frame_.closePage(*page);
    frame_.frontChanged();
}

std::vector<Stage*> Desktop::stages() const
{
    std::vector<Stage*> all;
    all.reserve(stages_.size());
    for (const Staged& staged : stages_)
        all.push_back(staged.stage.get());
    return all;
}

Stage* Desktop::stageOf(const QWidget& widget) const
{
    const auto owner = std::ranges::find_if(stages_, [&](const Staged& staged) { return staged.stage->owns(widget); });
    return owner == stages_.end() ? nullptr : owner->stage.get();
}

void Desktop::turnTo(Stage& stage)
{
    if (&stage == front())
        return;
    const auto place =
        std::ranges::find_if(stages_, [&](const Staged& staged) { return staged.stage.get() == &stage; });
    std::rotate(place, place + 1, stages_.end());
    if (stage.page())
        frame_.showPage(*stage.page());
    stage.tell({.action = Input::Action::activate});
    frame_.frontChanged();
}

bool Desktop::eventFilter(QObject* receiver, QEvent* event)
{
    // Only what comes from the user is of interest: a key that a stage hands to a widget has had its turn.
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: return takeKey(*widget, *event);
    case QEvent::KeyPress: return event->spontaneous() && takeKey(*widget, *event);
    case QEvent::InputMethod: return takeComposedText(*widget, *event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
    case QEvent::Close: return takeMouse(*widget, *event);
    case QEvent::WindowActivate:
        if (Stage* stage = widget->isWindow() ? stageOf(*widget) : nullptr)
            turnTo(*stage);
        return false;
    default: return false;
    }
}

Stage* Desktop::stageForKeys(const QWidget& receiver) const
{
    // The window system moves the keyboard a moment after we ask it to. Until then, the keys reach the window that
    // was in front before, or the bare main window.
    Stage* owner = stageOf(receiver);
    const QWidget* mainWindow = &frame_.frameWindow();
    return &receiver == mainWindow || (owner && receiver.window() != mainWindow) ? front() : owner;
}

bool Desktop::takeKey(const QWidget& receiver, QEvent& event)
{
    const auto& keyEvent = static_cast<const QKeyEvent&>(event);
    const Keystroke stroke = Keystroke::of(keyEvent);
    Stage* stage = stageForKeys(receiver);
    if (!stage || isModifier(stroke.key) || isMainFrameKey(stroke) || !stage->wants(stroke, receiver))
        return false;
    event.accept(); // as an override, this makes it a key rather than one of Qt's shortcuts
    if (event.type() == QEvent::ShortcutOverride)
        return true;

    turnTo(*stage);
    if (stage->blocks(receiver))
        stage->bringToFront();
    // A key that is held down must not pile up: the list would run on after it is let go.
    if (!keyEvent.isAutoRepeat() || !stage->hasBacklog() || stroke.types())
        stage->type(stroke);
    return true;
}

bool Desktop::takeComposedText(const QWidget& receiver, const QEvent& event)
{
    const QString text = static_cast<const QInputMethodEvent&>(event).commitString();
    Stage* stage = stageOf(receiver);
    if (!stage || text.isEmpty() || (!stage->isBusy() && !stage->blocks(receiver)))
        return false;
    stage->type({.key = Qt::Key_unknown, .text = text});
    return true;
}

bool Desktop::takeMouse(const QWidget& receiver, QEvent& event)
{
    Stage* stage = stageOf(receiver);
    if (!stage)
        return false;
    const bool isPress = event.type() == QEvent::MouseButtonPress;
    if (isPress)
        turnTo(*stage);
    if (!stage->blocks(receiver)) {
        if (isPress)
            stage->pressedOn(receiver);
        return false;
    }
    if (event.type() != QEvent::Wheel)
        stage->bringToFront();
    event.setAccepted(event.type() != QEvent::Close);
    return true;
}

} // namespace qarvo
