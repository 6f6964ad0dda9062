// The yardstick for the calendar's idle cost: a minimal Qt Widgets program that shows a label
// and runs a one-second timer, as a clock on the desktop would.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QTime::currentTime().toString());
    label.resize(280, 198);
    label.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &label,
                     [&label] { label.setText(QTime::currentTime().toString()); });
    tick.start(1000);
    return QApplication::exec();
}
