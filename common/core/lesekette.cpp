#include "lesekette.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

constexpr qint64 kMaxZeilen = qint64(kMax16Bit) * Datensatz::kFelder;

QString zuGross()
{
    return QStringLiteral("zu groß für eine Übungsdatei (mehr als %1 Datensätze)").arg(kMax16Bit);
}

// Follows the bytes read so far against a bound.
class Grenzwaechter
{
public:
    explicit Grenzwaechter(const Lesegrenze &grenze) : m_grenze(grenze) {}

    // The reason the bytes pass the bound, or nothing while they fit.
    QString pruefen(const char *data, qsizetype size)
    {
        m_gesamt += size;
        if (m_grenze.bytes >= 0 && m_gesamt > m_grenze.bytes)
            return zuGross();
        const char *const end = data + size;
        for (const char *p = data; p < end;) {
            const char *cr = static_cast<const char *>(std::memchr(p, '\r', std::size_t(end - p)));
            const char *stueckEnde = cr ? cr : end;
            // Within the piece up to the next CR, only LFs end a run.
            for (const char *q = p; q < stueckEnde;) {
                const char *lf = static_cast<const char *>(std::memchr(q, '\n', std::size_t(stueckEnde - q)));
                const char *laufEnde = lf ? lf : stueckEnde;
                m_lauf += laufEnde - q;
                if (m_grenze.zeilenLaenge >= 0 && m_lauf > m_grenze.zeilenLaenge)
                    return QStringLiteral("Zeile %1 hat mehr als %2 Zeichen.").arg(zeile()).arg(kMax16Bit);
                if (!lf)
                    break;
                m_lauf = 0;
                if (m_crs == 0 && ++m_lfs > m_grenze.zeilen && m_grenze.zeilen >= 0)
                    return zuGross();
                q = lf + 1;
            }
            if (!cr)
                break;
            m_lauf = 0;
            if (++m_crs > m_grenze.zeilen && m_grenze.zeilen >= 0)
                return zuGross();
            p = cr + 1;
        }
        return {};
    }

private:
    qint64 zeile() const { return (m_crs > 0 ? m_crs : m_lfs) + 1; }

    Lesegrenze m_grenze;
    qint64 m_gesamt = 0;
    qint64 m_lauf = 0;
    qint64 m_crs = 0;
    qint64 m_lfs = 0;
};

} // namespace

Lesegrenze Lesegrenze::uebungsdatei()
{
    return {kMax16Bit, kMaxZeilen, -1};
}

Lesegrenze Lesegrenze::textdatei()
{
    // A byte order mark may come before the first line.
    return {3 * qint64(kMax16Bit) + 3, kMaxZeilen, -1};
}

Lesegrenze Lesegrenze::austausch()
{
    // Far more than 32767 records of any real word list take.
    return {-1, -1, 256 * 1024 * 1024};
}

Result bytesLesen(QIODevice &device, QByteArray &bytes)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return Result::failure(device.errorString());
    bytes = device.readAll();
    if (const auto *file = qobject_cast<QFileDevice *>(&device); file && file->error() != QFileDevice::NoError)
        return Result::failure(file->errorString());
    return Result::success();
}

Result bytesLesen(const QString &path, QByteArray &bytes, const Lesegrenze &grenze, const Lesestuecke &stuecke)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Result::failure(QStringLiteral("Die Datei %1 gibt es nicht.").arg(path));
    if (info.isDir())
        return Result::failure(QStringLiteral("%1 ist ein Ordner.").arg(path));
    // Opening a FIFO would wait for a writer; a device never ends.
    if (!info.isFile())
        return Result::failure(QStringLiteral("%1: keine gewöhnliche Datei").arg(path));
    if (grenze.bytes >= 0 && info.size() > grenze.bytes)
        return Result::failure(zuGross());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(file.errorString());
    if (info.size() <= stuecke.ganzBis) {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Result::failure(file.errorString());
        // A file that grew since it was looked at is checked as a large one.
        if (bytes.size() <= stuecke.ganzBis)
            return Result::success();
        if (const QString grund = Grenzwaechter(grenze).pruefen(bytes.constData(), bytes.size()); !grund.isEmpty()) {
            bytes.clear();
            return Result::failure(grund);
        }
        return Result::success();
    }

    Grenzwaechter waechter(grenze);
    QByteArray gelesen;
    for (;;) {
        const qsizetype alt = gelesen.size();
        gelesen.resize(alt + stuecke.stueck);
        const qint64 n = file.read(gelesen.data() + alt, stuecke.stueck);
        if (n < 0) {
            bytes.clear();
            return Result::failure(file.errorString());
        }
        gelesen.resize(alt + n);
        if (n == 0)
            break;
        if (const QString grund = waechter.pruefen(gelesen.constData() + alt, n); !grund.isEmpty()) {
            bytes.clear();
            return Result::failure(grund);
        }
    }
    gelesen.squeeze();
    bytes = std::move(gelesen);
    return Result::success();
}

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
