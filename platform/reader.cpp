// What a screen reader is told of the game's windows, through Qt's accessibility. Nothing of
// it is set up until a reader asks: a player without one never pays for it at start-up.
#include "platform/reader.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include "platform/form.h"
#include "platform/picture_box.h"

namespace platform {

namespace {

constexpr const char* kReaderName = "tilewarpReaderName";

ReaderListener changeListener = nullptr;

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

// A window reads its title as its name, and what it says of itself as its description.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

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

}  // namespace platform
