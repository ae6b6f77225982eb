#include "uebungsdatei.h"

#include "cp1252.h"
#include "filewriter.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kCr = 13;

QString characterName(QChar ch)
{
    return QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<QByteArray> ZeileKodieren(const QByteArray &codes)
{
    QByteArray line(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int shifted = static_cast<unsigned char>(codes.at(i)) + kKodierVersatz;
        if (shifted > 255 || shifted == kCr)
            return std::nullopt;
        line[i] = static_cast<char>(shifted);
    }
    return line;
}

std::optional<QByteArray> ZeileDekodieren(const QByteArray &line)
{
    QByteArray codes(line.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const int code = static_cast<unsigned char>(line.at(i)) - kKodierVersatz;
        if (code < 0)
            return std::nullopt;
        codes[i] = static_cast<char>(code);
    }
    return codes;
}

namespace {

// Character of every file byte after the shift back, or 0xFFFF for a byte
// below the offset.
struct DecodeTable
{
    char16_t chars[256];
    DecodeTable()
    {
        for (int b = 0; b < 256; ++b)
            chars[b] = b < kKodierVersatz ? char16_t(0xFFFF)
                                          : cp1252::toUnicode(static_cast<unsigned char>(b - kKodierVersatz)).unicode();
    }
};

} // namespace

Result DateiLesenBytes(const QByteArray &bytes, const FeldEmpfaenger &receiver)
{
    static const DecodeTable table;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    int position = 0;
    int lineNumber = 0;
    // One pass per line: find its end, decode straight into the field's text.
    while (start < size) {
        const void *cr = std::memchr(data + start, '\r', static_cast<std::size_t>(size - start));
        const qsizetype end = cr ? static_cast<const char *>(cr) - data : size;
        ++lineNumber;
        ++position;
        QString text(end - start, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = start; i < end; ++i) {
            const char16_t ch = table.chars[static_cast<unsigned char>(data[i])];
            if (ch == 0xFFFF)
                return Result::failure(QStringLiteral("Zeile %1 enthält ein ungültiges Zeichen.").arg(lineNumber));
            *out++ = ch;
        }
        if (!receiver(position, text))
            return Result::failure(QStringLiteral("Lesen nach Zeile %1 abgebrochen.").arg(lineNumber));
        if (position == Datensatz::kFelder)
            position = 0;
        if (!cr)
            break;
        start = end + 1;
        if (start < size && data[start] == '\n')
            ++start;
    }
    return Result::success();
}

Result DateiLesen(QIODevice &device, const FeldEmpfaenger &receiver)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return Result::failure(device.errorString());
    const QByteArray bytes = device.readAll();
    if (const auto *file = qobject_cast<QFileDevice *>(&device); file && file->error() != QFileDevice::NoError)
        return Result::failure(file->errorString());
    return DateiLesenBytes(bytes, receiver);
}

Result DateiLesen(const QString &path, const FeldEmpfaenger &receiver)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Result::failure(QStringLiteral("Die Datei %1 gibt es nicht.").arg(path));
    if (info.isDir())
        return Result::failure(QStringLiteral("%1 ist ein Ordner.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result::failure(file.errorString());
    return DateiLesenBytes(bytes, receiver);
}

std::optional<QByteArray> DateiKodieren(const QVector<Datensatz> &records, QString *error)
{
    qsizetype size = 0;
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            size += record.feld(position).size() + 2;
    }
    QByteArray body;
    body.reserve(size);
    for (qsizetype r = 0; r < records.size(); ++r) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &text = records.at(r).feld(position);
            qsizetype bad = -1;
            const std::optional<QByteArray> codes = cp1252::encode(text, &bad);
            std::optional<QByteArray> line;
            if (codes)
                line = ZeileKodieren(*codes);
            if (!line) {
                if (error) {
                    if (!codes) {
                        *error = QStringLiteral("Datensatz %1, Feld %2: das Zeichen %3 kann nicht gespeichert werden.")
                                     .arg(r + 1).arg(position).arg(characterName(text.at(bad)));
                    } else {
                        *error = QStringLiteral("Datensatz %1, Feld %2: ein Steuerzeichen kann nicht gespeichert werden.")
                                     .arg(r + 1).arg(position);
                    }
                }
                return std::nullopt;
            }
            body += *line;
            body += "\r\n";
        }
    }
    return body;
}

Result DateiSchreiben(QIODevice &device, const QVector<Datensatz> &records)
{
    QString error;
    const std::optional<QByteArray> body = DateiKodieren(records, &error);
    if (!body)
        return Result::failure(error);
    if (!device.isOpen() && !device.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Result::failure(device.errorString());
    return writeAll(device, *body);
}

Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer)
{
    QString error;
    const std::optional<QByteArray> body = DateiKodieren(records, &error);
    if (!body)
        return Result::failure(error);
    return writer.writeFile(path, *body);
}

Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records)
{
    AtomicFileWriter writer;
    return DateiSchreiben(path, records, writer);
}
