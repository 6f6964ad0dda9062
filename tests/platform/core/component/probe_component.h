#pragma once
// A small component class for the activation tests: properties, methods, one of them taking
// arguments by reference, a dispatch interface, and one member left out of that interface.
#include <QObject>
#include <QString>

class ProbeComponent : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{6f1d3a52-8c47-4e0b-9a61-2b7c5e0d4f11}")
    Q_CLASSINFO("ProgId", "PelnorTest.Probe")
    Q_CLASSINFO("DispId:0x00000001", "Count")
    Q_CLASSINFO("DispId:0x00000002", "Caption")
    Q_CLASSINFO("DispId:0x00000003", "Version")
    Q_CLASSINFO("DispId:0x60030010", "Add")
    Q_CLASSINFO("DispId:0x60030011", "Append")
    Q_CLASSINFO("DispId:0x60030012", "Reset")
    Q_CLASSINFO("EventDispId:0x00000001", "Counted")
    Q_PROPERTY(int Count READ count WRITE setCount)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Version READ version)

public:
    explicit ProbeComponent(QObject* parent = nullptr) : QObject(parent) {}

    int count() const { return count_; }
    void setCount(int count) {
        count_ = count;
        emit Counted(count_, caption_);
    }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    QString version() const { return QStringLiteral("1.0"); }

    Q_INVOKABLE int Add(int a, int b) { return a + b + count_; }
    // Appends the caption to text and hands back the new length.
    Q_INVOKABLE void Append(QString& text, int& length) {
        text += caption_;
        length = static_cast<int>(text.size());
    }
    Q_INVOKABLE void Reset() {
        count_ = 0;
        caption_.clear();
    }
    // Callable through Qt, but not part of the dispatch interface.
    Q_INVOKABLE void Hidden() { count_ = -1; }

signals:
    // Raised whenever Count is written.
    void Counted(int count, const QString& caption);

private:
    int count_ = 0;
    QString caption_;
};

// A class the library serves whose factory makes a ProbeComponent instead, so the host meets an
// object that declares another class id than the one it asked for.
class ImpostorComponent : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{6f1d3a52-8c47-4e0b-9a61-2b7c5e0d4f12}")
    Q_CLASSINFO("ProgId", "PelnorTest.Impostor")
};
