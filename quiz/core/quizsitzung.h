#pragma once

#include "abfrageengine.h"
#include "mdlvariablen.h"
#include "result.h"
#include "services.h"
#include "vokabeltabelle.h"

#include <QString>

#include <memory>

// The practice state of the quiz program for its whole run: the vocabulary
// table, mdlVariablen and the practice run under way. Screens read it through
// const views and keep no copy; it changes only through the commands below.
class QuizSitzung
{
public:
    explicit QuizSitzung(const Services &services);
    ~QuizSitzung();
    QuizSitzung(const QuizSitzung &) = delete;
    QuizSitzung &operator=(const QuizSitzung &) = delete;

    const VokabelTabelle &tabelle() const { return m_tabelle; }
    const mdlVariablen &variablen() const { return m_variablen; }

    // Reads an exercise file into the table; the question count follows it.
    [[nodiscard]] Result dateiLaden(const QString &path);
    // A practice run needs at least two records.
    bool genugFragen() const { return m_variablen.intFragenanzahl > 1; }

    // Name and class as the name screen stores them: "Weiter" also writes
    // the protocol head, "Zurück" does not.
    void nameSpeichern(const QString &name, const QString &klasse, bool mitProtokollKopf);
    void uebungszeitSetzen(int minuten);

    // A new practice run on the table; the one before goes. Its screen
    // connects to it and calls Form_Load.
    AbfrageEngine &laufAnlegen();
    // The run under way or ended, null before the first and after "Zurück
    // zur Auswahl".
    const AbfrageEngine *lauf() const { return m_lauf.get(); }
    // The protocol of the run that ended, as the display showed it last.
    QString protokoll(const QString &datum) const;

    // "Zurück zur Auswahl": the run and the table go, name and class stay.
    void zurueckZurAuswahl();

private:
    Services m_services;
    VokabelTabelle m_tabelle;
    mdlVariablen m_variablen;
    std::unique_ptr<AbfrageEngine> m_lauf;
};
