#include "ini_text.h"

#include "trimmed_text.h"

#include <QStringDecoder>

namespace {

// Keys outside any section, as Qt's INI format names them.
const QString kGeneralSection = QStringLiteral("General");

constexpr QStringView kBlanks = u" \t";

bool IsBlank(QChar c) {
    return kBlanks.contains(c);
}

bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Half of a surrogate pair without its other half: UTF-8 cannot carry it, so it would come back
// as a replacement character unless escaped.
bool IsLoneSurrogate(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate()) {
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    }
    if (c.isLowSurrogate()) {
        return i == 0 || !text[i - 1].isHighSurrogate();
    }
    return false;
}

// Whether text can stand in the file as it is: no line ends or other control characters (a
// file holding them would no longer count as text) and nothing UTF-8 cannot carry.
bool WritesAsItIs(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsControl(text[i]) || IsLoneSurrogate(text, i)) {
            return false;
        }
    }
    return true;
}

QStringView Trimmed(QStringView text) {
    return TrimmedOf(text, kBlanks);
}

bool IsQuoted(QStringView text) {
    return text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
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
    if (IsQuoted(value)) {
        return Unescaped(value.sliced(1, value.size() - 2));
    }
    if (value.startsWith(u"@@")) {
        return value.sliced(1).toString();
    }
    return value.toString();
}

QString KeyOf(QStringView raw) {
    const QStringView key = Trimmed(raw);
    if (IsQuoted(key)) {
        return Unescaped(key.sliced(1, key.size() - 2));
    }
    return key.toString().replace(u'\\', u'/');
}

bool NeedsQuotes(const QString& value) {
    if (value.isEmpty()) {
        return false;
    }
    if (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == u'"' ||
        value.front() == u'@') {
        return true;
    }
    return value.contains(u'\\') || !WritesAsItIs(value);
}

enum class Escape { Value, Key };

// A key's "=" is escaped too, since the first "=" of a line ends its key.
QString Quoted(QStringView text, Escape escape) {
    QString quoted = QStringLiteral("\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\\':
            quoted += QStringLiteral("\\\\");
            break;
        case u'"':
            quoted += QStringLiteral("\\\"");
            break;
        case u'\n':
            quoted += QStringLiteral("\\n");
            break;
        case u'\r':
            quoted += QStringLiteral("\\r");
            break;
        case u'\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            if (IsControl(c) || IsLoneSurrogate(text, i) || (escape == Escape::Key && c == u'=')) {
                quoted += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                quoted += c;
            }
        }
    }
    return quoted + u'"';
}

// A section name that reads back from "[name]" as itself and does not stand for the keys
// outside any section.
bool IsPlainSection(QStringView section) {
    return !section.isEmpty() && section != kGeneralSection && !IsBlank(section.front()) &&
           !IsBlank(section.back()) && WritesAsItIs(section);
}

// A key that reads back from "key=" as itself once its "/" are written as "\": not a comment,
// a section or a quoted key, and holding no "=" or "\" of its own.
bool IsPlainKey(QStringView key) {
    if (key.isEmpty() || IsBlank(key.front()) || IsBlank(key.back())) {
        return false;
    }
    if (QStringView(u";#[\"").contains(key.front())) {
        return false;
    }
    return !key.contains(u'=') && !key.contains(u'\\') && WritesAsItIs(key);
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
        QString key = KeyOf(line.first(equals));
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
    // The lines of each section; the keys outside any section come first, as Qt writes them.
    QString general;
    QMap<QString, QString> sections;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const QString value = it.value().toString();
        const QString valueText = NeedsQuotes(value) ? Quoted(value, Escape::Value) : value;
        const qsizetype slash = it.key().indexOf(u'/');
        const QStringView whole = it.key();
        const QStringView section = slash < 0 ? QStringView() : whole.first(slash);
        const QStringView key = whole.sliced(slash + 1);
        if (slash < 0 && IsPlainKey(key)) {
            general += key.toString() + u'=' + valueText + u'\n';
        } else if (slash >= 0 && IsPlainSection(section) && IsPlainKey(key)) {
            sections[section.toString()] +=
                key.toString().replace(u'/', u'\\') + u'=' + valueText + u'\n';
        } else {
            // Written whole and quoted under [General], which adds no section to it.
            general += Quoted(it.key(), Escape::Key) + u'=' + valueText + u'\n';
        }
    }
    QString text;
    const auto append = [&text](const QString& section, const QString& lines) {
        if (!text.isEmpty()) {
            text += u'\n';
        }
        text += u'[' + section + QStringLiteral("]\n") + lines;
    };
    if (!general.isEmpty()) {
        append(kGeneralSection, general);
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        append(it.key(), it.value());
    }
    return text.toUtf8();
}

bool IsIniText(QByteArrayView bytes) {
    for (const char byte : bytes) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit < 0x20 && unit != '\t' && unit != '\n' && unit != '\r') {
            return false;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}
