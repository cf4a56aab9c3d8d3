// What a screen reader is told of the game's windows, through Qt's accessibility. Nothing of
// it is set up until a reader asks: a player without one never pays for it at start-up.
#include "platform/reader.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/form.h"
#include "platform/picture_box.h"

namespace platform {

namespace {

constexpr const char* kReaderName = "tilewarpReaderName";
constexpr const char* kHiddenFromReaders = "tilewarpHiddenFromReaders";

ReaderListener changeListener = nullptr;
AnnouncementListener announcementListener = nullptr;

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
    }
}

// Gives the kept names to their widgets when a reader turns accessibility on.
class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) applyKeptNames();
    }
};

}  // namespace

void installReaderSupport() {
    static const bool installed = [] {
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

namespace {

// Qt's AT-SPI bridge keeps its connection to the accessibility bus under this name, and
// names an object on it by this prefix and the object's accessible id (Qt 6.4).
constexpr const char* kQtAccessibilityBus = "a11y";
constexpr const char* kQtObjectPathPrefix = "/org/a11y/atspi/accessible/";

void sendDescriptionChange(QDBusConnection& bus, const QString& path, const QVariant& data) {
    QDBusMessage change =
        QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "PropertyChange");
    change << QString("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariantMap();
    bus.send(change);
}

// What is announced while the program is busy goes out as one utterance once it is idle: a
// reader cuts what it is saying for each new one.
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
    pendingWords += (pendingWords.isEmpty() ? "" : ". ") + words;
}

namespace {

void sendPendingAnnouncement() {
    const QString words = std::exchange(pendingWords, QString());
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = QApplication::activeWindow();
    QAccessibleInterface* source = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    QDBusConnection bus(kQtAccessibilityBus);
    if (!source || !bus.isConnected() || words.isEmpty()) return;
    // Orca 43 speaks the new description of the object it holds the focus on, as a message:
    // but Qt 6.4 sends an object where the text belongs (Orca fails on it), and has no
    // announcement event. So the words go out as such a change of the focused object's
    // description, sent here in the form Orca reads. A second change without text follows:
    // Orca says nothing of it, and the reader's library drops the words it cached as the
    // object's description, so that the real one is read again.
    const QString path = kQtObjectPathPrefix + QString::number(QAccessible::uniqueId(source));
    sendDescriptionChange(bus, path, words);
    sendDescriptionChange(bus, path, 0);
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
// found as it is made, by the child it adds, and told when a reader has come.
class ScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && !qtConnection_ &&
            qstrcmp(watched->metaObject()->className(), "DBusConnection") == 0) {
            qtConnection_ = watched;
            qApp->removeEventFilter(this);
        }
        return false;
    }

    void listen() {
        qApp->removeEventFilter(this);  // the bridge is made with the first window, or never
        if (!qtConnection_) return;
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected()) return;
        session.connect(QString(), "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                        "PropertiesChanged", this,
                        SLOT(statusChanged(QString, QVariantMap, QStringList)));
    }

public slots:
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface != "org.a11y.Status" || QAccessible::isActive() || !qtConnection_) return;
        const bool readerOn =
            changed.value("IsEnabled").toBool() || changed.value("ScreenReaderEnabled").toBool();
        if (!readerOn) return;
        // Connected to the accessibility bus already (Qt 6.4 connects at start), the object
        // only has to say that it is on: Qt's bridge follows its signal, turns Qt's
        // accessibility on and makes the game known to the reader. Its own re-reading of the
        // status would not do: it asks only for ScreenReaderEnabled, which Orca 43 leaves off.
        if (QDBusConnection(kQtAccessibilityBus).isConnected()) {
            QMetaObject::invokeMethod(qtConnection_, "enabledChanged", Q_ARG(bool, true));
        } else {
            QMetaObject::invokeMethod(qtConnection_, "serviceRegistered");
        }
    }

private:
    QPointer<QObject> qtConnection_;
};

}  // namespace

void watchForScreenReader() {
    static ScreenReaderWatch* watch = [] {
        auto* made = new ScreenReaderWatch;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        // Once the first window stands, and off the start-up's path.
        QTimer::singleShot(0, made, [made] { made->listen(); });
        return made;
    }();
    (void)watch;
}

}  // namespace platform

#include "reader.moc"
