#include "masked_digit_edit.h"

#include <QFocusEvent>

MaskedDigitEdit::MaskedDigitEdit(int positions, QWidget* parent) : QLineEdit(parent) {
    // "0": a digit may be typed there, and the position may stay empty.
    setInputMask(QString(positions, QLatin1Char('0')) + QStringLiteral(";_"));
}

QString MaskedDigitEdit::Value() const {
    QString digits;
    for (const QChar c : text()) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        }
    }
    return digits;
}

void MaskedDigitEdit::SetValue(const QString& digits) {
    setText(digits);
}

void MaskedDigitEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The window losing the keyboard (a message box, another program) leaves the field where
    // it is; only a move to another control counts.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit LostFocus();
    }
}
