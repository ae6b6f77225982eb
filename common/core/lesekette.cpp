#include "lesekette.h"

#include <QFile>
#include <QFileInfo>

Result bytesLesen(QIODevice &device, QByteArray &bytes)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return Result::failure(device.errorString());
    bytes = device.readAll();
    if (const auto *file = qobject_cast<QFileDevice *>(&device); file && file->error() != QFileDevice::NoError)
        return Result::failure(file->errorString());
    return Result::success();
}

Result bytesLesen(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Result::failure(QStringLiteral("Die Datei %1 gibt es nicht.").arg(path));
    if (info.isDir())
        return Result::failure(QStringLiteral("%1 ist ein Ordner.").arg(path));
    QFile file(path);
    return bytesLesen(file, bytes);
}

QString Datensatz::*const Satzfueller::kFeld[Datensatz::kFelder] = {
    &Datensatz::Spr1A, &Datensatz::Spr1B, &Datensatz::Spr1C, &Datensatz::Spr2A, &Datensatz::Spr2B, &Datensatz::Spr2C,
};

bool Satzfueller::vorbereiten(qsizetype zeilen)
{
    const qsizetype saetze = (zeilen + Datensatz::kFelder - 1) / Datensatz::kFelder;
    if (saetze > kMax16Bit)
        return false;
    // Every record exists from the start, so one the file ends inside of
    // already holds its empty fields.
    m_records.resize(saetze);
    m_satz = m_records.data();
    m_position = 0;
    m_zeilen = 0;
    m_platz = zeilen;
    return true;
}

QVector<Datensatz> Satzfueller::records()
{
    m_records.resize((m_zeilen + Datensatz::kFelder - 1) / Datensatz::kFelder);
    m_satz = nullptr;
    m_platz = 0;
    return std::move(m_records);
}
