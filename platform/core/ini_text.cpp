#include "ini_text.h"

#include <QStringList>

namespace {

// Keys outside any section, as Qt's INI format names them.
const QString kGeneralSection = QStringLiteral("General");

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView Trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

QString Unescaped(QStringView quoted) {
    QString text;
    text.reserve(quoted.size());
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const QChar c = quoted[i];
        if (c != u'\\' || i + 1 == quoted.size()) {
            text += c;
            continue;
        }
        const QChar next = quoted[++i];
        switch (next.unicode()) {
        case u'n':
            text += u'\n';
            break;
        case u'r':
            text += u'\r';
            break;
        case u't':
            text += u'\t';
            break;
        case u'x': {
            qsizetype digits = 0;
            while (digits < 4 && i + 1 + digits < quoted.size() &&
                   QStringView(u"0123456789abcdefABCDEF").contains(quoted[i + 1 + digits])) {
                ++digits;
            }
            if (digits == 0) {
                text += QStringLiteral("\\x");
                break;
            }
            text += QChar(quoted.sliced(i + 1, digits).toUShort(nullptr, 16));
            i += digits;
            break;
        }
        default: // \\, \" and anything else: the character itself
            text += next;
        }
    }
    return text;
}

QString ValueOf(QStringView raw) {
    const QStringView value = Trimmed(raw);
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') {
        return Unescaped(value.sliced(1, value.size() - 2));
    }
    if (value.startsWith(u"@@")) {
        return value.sliced(1).toString();
    }
    return value.toString();
}

bool NeedsQuotes(const QString& value) {
    if (value.isEmpty()) {
        return false;
    }
    if (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == u'"' ||
        value.front() == u'@') {
        return true;
    }
    for (const QChar c : value) {
        if (c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return true;
        }
    }
    return false;
}

QString Quoted(const QString& value) {
    QString text = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            text += QStringLiteral("\\\\");
            break;
        case u'"':
            text += QStringLiteral("\\\"");
            break;
        case u'\n':
            text += QStringLiteral("\\n");
            break;
        case u'\r':
            text += QStringLiteral("\\r");
            break;
        case u'\t':
            text += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                text += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                text += c;
            }
        }
    }
    return text + u'"';
}

} // namespace

IniSettings ParseIniText(const QByteArray& bytes) {
    IniSettings settings;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff))) {
        text.remove(0, 1);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString section;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = Trimmed(line);
        if (trimmed.isEmpty() || trimmed.front() == u';' || trimmed.front() == u'#') {
            continue;
        }
        if (trimmed.front() == u'[' && trimmed.back() == u']') {
            section = Trimmed(trimmed.sliced(1, trimmed.size() - 2)).toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            continue;
        }
        QString key = Trimmed(line.first(equals)).toString().replace(u'\\', u'/');
        if (key.isEmpty()) {
            continue;
        }
        if (!section.isEmpty() && section != kGeneralSection) {
            key = section + u'/' + key;
        }
        settings.insert(key, ValueOf(line.sliced(equals + 1)));
    }
    return settings;
}

QByteArray IniText(const IniSettings& settings) {
    QString text;
    QString section;
    bool first = true;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString keySection = slash < 0 ? kGeneralSection : it.key().first(slash);
        if (first || keySection != section) {
            if (!first) {
                text += u'\n';
            }
            section = keySection;
            text += u'[' + section + QStringLiteral("]\n");
            first = false;
        }
        QString key = it.key().sliced(slash + 1);
        key.replace(u'/', u'\\');
        const QString value = it.value().toString();
        text += key + u'=' + (NeedsQuotes(value) ? Quoted(value) : value) + u'\n';
    }
    return text.toUtf8();
}
