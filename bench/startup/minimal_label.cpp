// The yardstick for the calendar's start: the smallest Qt Widgets program that shows one
// label in the calendar's title colour.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("2026  December"));
    QFont font = label.font();
    font.setPointSizeF(16);
    label.setFont(font);
    label.setStyleSheet(QStringLiteral("color: #00ffff; background: #203040"));
    label.setWindowFlags(Qt::FramelessWindowHint);
    label.resize(280, 198);
    label.show();
    return QApplication::exec();
}
