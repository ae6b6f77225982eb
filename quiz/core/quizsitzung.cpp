/*
 * Carries out the session's commands on its table and mdlVariablen: loading a file, storing name,
 * class and practice time, replacing or dropping the practice run, and building the protocol from
 * the run's last display.
 */
#include "quizsitzung.h"

#include "einrichtungsregeln.h"
#include "protokoll.h"
#include "tabelleladen.h"

QuizSitzung::QuizSitzung(const Services &services) : m_services(services)
{}

QuizSitzung::~QuizSitzung() = default;

Result QuizSitzung::dateiLaden(const QString &path)
{
    return tabelleLaden(path, m_tabelle, m_variablen);
}

void QuizSitzung::nameSpeichern(const QString &name, const QString &klasse, bool mitProtokollKopf)
{
    m_variablen.strName = name;
    m_variablen.strKlasse = klasse;
    if (mitProtokollKopf)
        m_variablen.strProtokollKopf = protokollKopf(name, klasse);
}

void QuizSitzung::uebungszeitSetzen(int minuten)
{
    m_variablen.intUebungszeit = std::int16_t(minuten);
}

AbfrageEngine &QuizSitzung::laufAnlegen()
{
    // The old run is destroyed before the new one is built, so two engines never share the table
    // at once.
    m_lauf.reset();
    m_lauf = std::make_unique<AbfrageEngine>(m_tabelle, m_variablen, m_services);
    return *m_lauf;
}

QString QuizSitzung::protokoll(const QString &datum) const
{
    // Without a run, the three labels come from a default AbfrageAnzeige.
    const AbfrageAnzeige anzeige = m_lauf ? m_lauf->anzeige() : AbfrageAnzeige();
    return protokollText(m_variablen, m_tabelle, datum, anzeige.lblZeit, anzeige.lblAufgNr, anzeige.lblFehler);
}

void QuizSitzung::zurueckZurAuswahl()
{
    m_lauf.reset();
    m_variablen.zurueckZurAuswahl(m_tabelle);
}
