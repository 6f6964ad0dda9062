/*
 * Makes every Qt log line start with the given program name.
 */
#include "message_format.h"

#include <QString>
#include <QtGlobal>

void UseProgramMessagePrefix(const char* programName) {
    qSetMessagePattern(QString::fromUtf8(programName) + QStringLiteral(": %{message}"));
}
