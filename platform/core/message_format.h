#pragma once
// The one place that puts a program's name before each of its logged lines ("pelnor: ...").
// The QT_MESSAGE_PATTERN environment variable still takes precedence, as in any Qt program.
void UseProgramMessagePrefix(const char* programName);
