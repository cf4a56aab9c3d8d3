// The benchmark's yardstick: a 400 x 400 window with 15 buttons; a click turns a button's text
// and colour over, and back on the next click.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.setFixedSize(400, 400);
    window.move(312, 0);
    for (int i = 0; i < 15; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), &window);
        button->setGeometry((i % 4) * 100, (i / 4) * 100, 100, 100);
        QObject::connect(button, &QPushButton::clicked, button, [button, i] {
            const bool turned = button->text().startsWith('*');
            button->setText(turned ? QString::number(i + 1) : "*" + QString::number(i + 1));
            button->setStyleSheet(turned ? QString() : "background: cyan");
        });
    }
    window.show();
    return app.exec();
}
