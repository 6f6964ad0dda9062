#pragma once
// A masked entry field for digits: a fixed number of positions, each of which may stay empty
// and shows "_" until a digit is typed there; nothing but digits can be entered.
#include <QLineEdit>

class MaskedDigitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedDigitEdit(int positions, QWidget* parent = nullptr);

    // The digits typed, without placeholders; empty when none is.
    QString Value() const;
    // Puts digits in the positions from the first on; anything else is dropped.
    void SetValue(const QString& digits);

signals:
    // The focus went to another control of the window (not merely to another window).
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
