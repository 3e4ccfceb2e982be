#pragma once
// Just enough JSON for the driver's output: one object per line, keys in the
// order they are added, UTF-8 text.

#include <QString>
#include <QStringList>

namespace driver {

QString jsonString(const QString& text);
QString jsonBool(bool value);
QString jsonInt(int value);
QString jsonStringArray(const QStringList& values);
// An array of already formatted JSON values.
QString jsonArray(const QStringList& rawValues);

class JsonObject {
public:
    JsonObject& raw(const char* key, const QString& rawValue);
    JsonObject& str(const char* key, const QString& value) { return raw(key, jsonString(value)); }
    JsonObject& boolean(const char* key, bool value) { return raw(key, jsonBool(value)); }
    JsonObject& integer(const char* key, int value) { return raw(key, jsonInt(value)); }
    QString text() const;

private:
    QStringList m_members;
};

// Writes one line to standard output, UTF-8, flushed.
void emitLine(const QString& line);

}  // namespace driver
