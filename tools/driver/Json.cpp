/*
 * Builds JSON as plain text and writes it to standard output. JsonObject collects finished "key:
 * value" pieces, and its typed adders all go through raw(), so escaping happens once, in
 * jsonString, before a value is stored.
 */
#include "Json.h"

#include <cstdio>

namespace driver {

QString jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Every control character and the Unicode line separators are
            // escaped, so that any reader that splits lines sees one report a line.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c.unicode() == 0x2028 ||
                c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString jsonBool(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString jsonInt(int value) {
    return QString::number(value);
}

QString jsonStringArray(const QStringList& values) {
    QStringList raw;
    for (const QString& v : values) raw << jsonString(v);
    return jsonArray(raw);
}

// Elements are joined verbatim, so plain text must pass through jsonString first; an empty list
// gives [].
QString jsonArray(const QStringList& rawValues) {
    return QLatin1Char('[') + rawValues.join(QLatin1String(", ")) + QLatin1Char(']');
}

// The value is not checked, and a key added twice is written twice.
JsonObject& JsonObject::raw(const char* key, const QString& rawValue) {
    m_members << jsonString(QString::fromUtf8(key)) + QLatin1String(": ") + rawValue;
    return *this;
}

QString JsonObject::text() const {
    return QLatin1Char('{') + m_members.join(QLatin1String(", ")) + QLatin1Char('}');
}

// Flushing each line lets a reader on a pipe see a report while the program is still running.
void emitLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace driver
