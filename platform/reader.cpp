// What a screen reader is told of the game's windows, through Qt's accessibility. Nothing of
// it is set up until a reader asks: a player without one never pays for it at start-up.
#include "platform/reader.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/picture_box.h"

namespace platform {

namespace {

constexpr const char* kReaderName = "tilewarpReaderName";
constexpr const char* kReaderDescription = "tilewarpReaderDescription";
constexpr const char* kHiddenFromReaders = "tilewarpHiddenFromReaders";

ReaderListener changeListener = nullptr;
AnnouncementListener announcementListener = nullptr;

// Whether the Qt running the game is of this major and minor version ("6.4.2" is 6.4).
bool runningQtIs(const char* runningQt, int major, int minor) {
    int runningMajor = 0;
    int runningMinor = 0;
    return std::sscanf(runningQt, "%d.%d", &runningMajor, &runningMinor) == 2 &&
           runningMajor == major && runningMinor == minor;
}

bool runningQtIsAtLeast(const char* runningQt, int major, int minor) {
    int runningMajor = 0;
    int runningMinor = 0;
    if (std::sscanf(runningQt, "%d.%d", &runningMajor, &runningMinor) != 2) return false;
    return runningMajor > major || (runningMajor == major && runningMinor >= minor);
}

// A way to a reader that does not apply to this Qt: said once, on the standard error.
void sayOnce(bool& said, const char* what) {
    if (std::exchange(said, true)) return;
    std::fprintf(stderr, "tilewarp: %s (Qt %s)\n", what, qVersion());
}

// A widget whose text is read elsewhere: readers skip it.
class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State hidden = QAccessibleWidget::state();
        hidden.invisible = true;
        return hidden;
    }
};

class SpotAccessible : public QAccessibleWidget {
public:
    explicit SpotAccessible(ReaderSpot* spot) : QAccessibleWidget(spot, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        const auto* spot = static_cast<const ReaderSpot*>(widget());
        if (kind == QAccessible::Name) return spot->readerName();
        if (kind == QAccessible::Description) return spot->readerDescription();
        return {};
    }
};

// A tile reads as a button named by its face, described by its cell; pressing it clicks it.
class TileAccessible : public QAccessibleWidget {
public:
    explicit TileAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return box()->readerName();
        if (kind == QAccessible::Description) return box()->readerDescription();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            box()->pressForReader();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

// A window reads its title as its name, and what it says of itself as its description. The
// small windows read as dialogs: Orca 43 speaks a dialog's labels as it opens, and of a
// window ("frame") only its title.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form,
                            form->parentWidget() ? QAccessible::Dialog : QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            const QString own = static_cast<const Form*>(widget())->readerDescription();
            if (!own.isEmpty()) return own;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* gameInterface(const QString&, QObject* object) {
    if (auto* box = qobject_cast<PictureBox*>(object)) return new TileAccessible(box);
    if (auto* spot = qobject_cast<ReaderSpot*>(object)) return new SpotAccessible(spot);
    if (object && object->isWidgetType() && object->property(kHiddenFromReaders).toBool())
        return new HiddenAccessible(static_cast<QWidget*>(object));
    auto* form = qobject_cast<Form*>(object);
    if (form && form->isWindow()) return new FormAccessible(form);
    return nullptr;
}

void applyKeptNames() {
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant name = widget->property(kReaderName);
        if (name.isValid()) widget->setAccessibleName(name.toString());
        const QVariant description = widget->property(kReaderDescription);
        if (description.isValid()) widget->setAccessibleDescription(description.toString());
    }
}

// Gives the kept names to their widgets when a reader turns accessibility on.
class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        applyKeptNames();
        static bool told = false;
        if (!changeHandlerApplies(qVersion()))
            sayOnce(told, "a focused clock box is read at each tick of the clock");
    }
};

}  // namespace

namespace {

std::vector<QObject*> quietObjects;

bool isTextChange(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved ||
           type == QAccessible::TextSelectionChanged;
}

// Every change Qt tells passes here while accessibility is on: the quiet ones stop, the rest
// go on to Qt's bridge (or to the tests' listener).
void passOnChange(QAccessibleEvent* change) {
    if (!passesToReaders(*change)) return;
    if (changeListener) {
        changeListener(change);
        return;
    }
    // Qt goes its own way to its bridge only when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(change);
    QAccessible::installUpdateHandler(passOnChange);
}

}  // namespace

bool passesToReaders(const QAccessibleEvent& change) {
    return !isTextChange(change.type()) || std::find(quietObjects.begin(), quietObjects.end(),
                                                     change.object()) == quietObjects.end();
}

QuietForReaders::QuietForReaders(std::initializer_list<QObject*> objects) {
    quietObjects.insert(quietObjects.end(), objects.begin(), objects.end());
}

QuietForReaders::~QuietForReaders() { quietObjects.clear(); }

void installReaderSupport() {
    static const bool installed = [] {
        // An internal of Qt's (installUpdateHandler), on the Qts it was written for.
        if (changeHandlerApplies(qVersion())) QAccessible::installUpdateHandler(passOnChange);
        QAccessible::installFactory(gameInterface);
        static ActivationWatch watch;
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
    (void)installed;
}

void nameForReaders(QWidget& widget, const QString& name) {
    widget.setProperty(kReaderName, name);
    if (QAccessible::isActive()) widget.setAccessibleName(name);
}

void describeForReaders(QWidget& widget, const QString& description) {
    widget.setProperty(kReaderDescription, description);
    if (QAccessible::isActive()) widget.setAccessibleDescription(description);
}

void tellReaders(QObject* object, QAccessible::Event change) {
    if (!changeListener && !QAccessible::isActive()) return;
    QAccessibleEvent event(object, change);
    if (changeListener) {
        changeListener(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void listenToReaderChanges(ReaderListener listener) { changeListener = listener; }

void listenToAnnouncements(AnnouncementListener listener) { announcementListener = listener; }

void hideFromReaders(QWidget& widget) {
    widget.setProperty(kHiddenFromReaders, true);
    // Qt may have made the widget's interface already, as the widget was made; the next look
    // makes the hiding one. (Only the small windows after a win hide widgets: no start-up
    // pays for this look.)
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

AnnouncementRoute announcementRoute(bool builtWithAnnouncementEvent, const char* runningQt) {
    if (builtWithAnnouncementEvent) return AnnouncementRoute::AnnouncementEvent;
    // The description change is made for Qt 6.4's bridge: its bus name and object paths.
    if (runningQtIs(runningQt, 6, 4)) return AnnouncementRoute::DescriptionChange;
    return AnnouncementRoute::None;
}

LateReaderRoute lateReaderRoute(const char* runningQt) {
    if (runningQtIsAtLeast(runningQt, 6, 8)) return LateReaderRoute::QtWatches;
    // The watch is made for Qt 6.4's private connection object.
    if (runningQtIs(runningQt, 6, 4)) return LateReaderRoute::GameWatches;
    return LateReaderRoute::Nobody;
}

bool changeHandlerApplies(const char* runningQt) {
    return runningQtIs(runningQt, 6, 4) || runningQtIs(runningQt, 6, 8);
}

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool kBuiltWithAnnouncementEvent = true;
#else
constexpr bool kBuiltWithAnnouncementEvent = false;
#endif

// Qt 6.4's AT-SPI bridge keeps its connection to the accessibility bus under this name, and
// names an object on it by this prefix and the object's accessible id.
constexpr const char* kQtAccessibilityBus = "a11y";
constexpr const char* kQtObjectPathPrefix = "/org/a11y/atspi/accessible/";

void sendDescriptionChange(QDBusConnection& bus, const QString& path, const QVariant& data) {
    QDBusMessage change =
        QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "PropertyChange");
    change << QString("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariantMap();
    // Fails only when the bus has gone since it was looked at: the words are then not spoken,
    // as when no reader runs, and nothing is left to do about it.
    [[maybe_unused]] const bool sent = bus.send(change);
}

// What is announced while the program is busy goes out as one utterance once it is idle: a
// reader speaks each announcement whole, one after the other.
void sendPendingAnnouncement();
QString pendingWords;

}  // namespace

bool readersListening() { return announcementListener || QAccessible::isActive(); }

void announceToReaders(const QString& words) {
    if (announcementListener) {
        announcementListener(words);
        return;
    }
    if (words.isEmpty() || !QAccessible::isActive()) return;
    if (pendingWords.isEmpty()) QTimer::singleShot(0, qApp, [] { sendPendingAnnouncement(); });
    pendingWords = pendingWords.isEmpty()
                       ? words
                       : QCoreApplication::translate("platform", "%1. %2").arg(pendingWords, words);
}

namespace {
bool spokenChangesHeld = false;
QPointer<QWidget> heldFocus;
}  // namespace

void tellReadersOfSpokenChange(QObject* object) {
    if constexpr (kBuiltWithAnnouncementEvent) {
        QWidget* focus = QApplication::focusWidget();
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && focus && widget != focus && widget->isAncestorOf(focus)) return;
        if (widget && widget == focus && spokenChangesHeld) {
            heldFocus = focus;
            return;
        }
    }
    tellReaders(object, QAccessible::DescriptionChanged);
}

void holdSpokenChanges(bool hold) {
    spokenChangesHeld = hold;
    if (hold || !heldFocus) return;
    // After the words told meanwhile ("Solve stopped"), which go out once the game is idle.
    QTimer::singleShot(0, qApp, [] {
        if (heldFocus && !spokenChangesHeld)
            tellReaders(heldFocus.data(), QAccessible::DescriptionChanged);
        heldFocus.clear();
    });
}

void describeWindowToReaders(QWidget& window) {
    if constexpr (kBuiltWithAnnouncementEvent) {
        if (!readersListening()) return;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&window);
        if (read) announceToReaders(read->text(QAccessible::Description));
    } else {
        tellReaders(&window, QAccessible::DescriptionChanged);
    }
}

namespace {

// Orca 43 speaks the new description of the object it holds the focus on, as a message: but
// Qt 6.4 sends an object where the text belongs (Orca fails on it), and has no announcement
// event. So the words go out as such a change of the focused object's description, sent here
// in the form Orca reads. A second change without text follows: Orca says nothing of it, and
// the reader's library drops the words it cached as the object's description, so that the
// real one is read again.
void sendAsDescriptionChange(QAccessibleInterface* source, const QString& words) {
    QDBusConnection bus(kQtAccessibilityBus);
    if (!bus.isConnected()) return;
    const QString path = kQtObjectPathPrefix + QString::number(QAccessible::uniqueId(source));
    sendDescriptionChange(bus, path, words);
    sendDescriptionChange(bus, path, 0);
}

// The object the words come from: the focus, else the active window, else (as a window has
// just closed, before the next one is active) the main window. Orca 48 speaks an announcement
// of the focus or of a window whenever it comes; of another object, one a tenth of a second.
QAccessibleInterface* announcementSource() {
    QWidget* source = QApplication::focusWidget();
    if (!source) source = QApplication::activeWindow();
    if (!source) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto main = std::find_if(windows.begin(), windows.end(), [](QWidget* window) {
            return window->isVisible() && !window->parentWidget();
        });
        if (main != windows.end()) source = *main;
    }
    return source ? QAccessible::queryAccessibleInterface(source) : nullptr;
}

void sendPendingAnnouncement() {
    const QString words = std::exchange(pendingWords, QString());
    QAccessibleInterface* source = announcementSource();
    if (!source || words.isEmpty()) return;
    static bool toldNoRoute = false;
    switch (announcementRoute(kBuiltWithAnnouncementEvent, qVersion())) {
        case AnnouncementRoute::AnnouncementEvent: {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAnnouncementEvent announcement(source, words);
            QAccessible::updateAccessibility(&announcement);
#endif
            break;
        }
        case AnnouncementRoute::DescriptionChange:
            sendAsDescriptionChange(source, words);
            break;
        case AnnouncementRoute::None:
            sayOnce(toldNoRoute,
                    "the screen reader hears the windows, but not the moves: the game speaks "
                    "them with Qt 6.4 or 6.8 and later");
            break;
    }
}

}  // namespace

ReaderSpot::ReaderSpot(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReaderSpot::setReaderText(const QString& name, const QString& description) {
    if (name == name_ && description == description_) return;
    const bool renamed = name != name_;
    name_ = name;
    description_ = description;
    tellReaders(this, renamed ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
}

namespace {

// Qt 6.4 reads whether a screen reader runs (org.a11y.Status) once, when the accessibility
// bus appears, and never listens for changes of it: a reader started after the game would
// find nothing. Its private connection object (class DBusConnection) has no parent: it is
// found as it is made, by the child it adds, and told when a reader has come. Qt 6.8 listens
// itself; any other Qt is told of nothing, and the game says so once a reader starts.
class ScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderWatch(bool lookForQtConnection)
        : lookForQtConnection_(lookForQtConnection) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && !qtConnection_ &&
            qstrcmp(watched->metaObject()->className(), "DBusConnection") == 0) {
            qtConnection_ = watched;
            qApp->removeEventFilter(this);
        }
        return false;
    }

    void start() {
        if (lookForQtConnection_) qApp->installEventFilter(this);
        // Once the first window stands, and off the start-up's path.
        QTimer::singleShot(0, this, [this] { listen(); });
    }

public slots:
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface != "org.a11y.Status" || QAccessible::isActive()) return;
        const bool readerOn =
            changed.value("IsEnabled").toBool() || changed.value("ScreenReaderEnabled").toBool();
        if (!readerOn) return;
        // Connected to the accessibility bus already (Qt 6.4 connects at start), the object
        // only has to say that it is on: Qt's bridge follows its signal, turns Qt's
        // accessibility on and makes the game known to the reader. Its own re-reading of the
        // status would not do: it asks only for ScreenReaderEnabled, which Orca 43 leaves off.
        const bool connected = QDBusConnection(kQtAccessibilityBus).isConnected();
        const char* const call = connected ? "enabledChanged(bool)" : "serviceRegistered()";
        const QMetaObject* type = qtConnection_ ? qtConnection_->metaObject() : nullptr;
        const bool found =
            type && (connected ? type->indexOfSignal(call) : type->indexOfMethod(call)) >= 0;
        if (!found) {
            sayOnce(toldNoWay_,
                    "a screen reader started after the game: this Qt does not let the game "
                    "be found by it; start the game once the reader runs");
            return;
        }
        const bool called =
            connected
                ? QMetaObject::invokeMethod(qtConnection_, "enabledChanged", Q_ARG(bool, true))
                : QMetaObject::invokeMethod(qtConnection_, "serviceRegistered");
        if (!called)
            sayOnce(toldNoWay_,
                    "a screen reader started after the game: this Qt refused to make the game "
                    "known to it; start the game once the reader runs");
    }

private:
    void listen() {
        qApp->removeEventFilter(this);  // the bridge is made with the first window, or never
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected()) return;
        const bool watching = session.connect(
            QString(), "/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged",
            this, SLOT(statusChanged(QString, QVariantMap, QStringList)));
        if (!watching)
            sayOnce(toldNoWatch_,
                    "the session bus refused to tell the game of a screen reader started "
                    "after it; start the game once the reader runs");
    }

    bool lookForQtConnection_;
    QPointer<QObject> qtConnection_;
    bool toldNoWay_ = false;
    bool toldNoWatch_ = false;
};

}  // namespace

void watchForScreenReader() {
    static ScreenReaderWatch* watch = []() -> ScreenReaderWatch* {
        const LateReaderRoute route = lateReaderRoute(qVersion());
        if (route == LateReaderRoute::QtWatches) return nullptr;
        auto* made = new ScreenReaderWatch(route == LateReaderRoute::GameWatches);
        made->setParent(qApp);
        made->start();
        return made;
    }();
    (void)watch;
}

}  // namespace platform

#include "reader.moc"
