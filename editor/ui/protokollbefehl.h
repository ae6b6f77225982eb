#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class Editordokument;
class frmProtokolle;
class QWidget;

// "Protokolle auswerten …": the teacher picks protocol files, they are read
// against the open document and the evaluation window shows the result.
class Protokollbefehl : public QObject
{
    Q_OBJECT
public:
    // The chosen files, none when cancelled; starts in the folder given.
    using Wahl = std::function<QStringList(QWidget *parent, const QString &ordner)>;

    Protokollbefehl(Editordokument &dokument, QWidget *fenster);

    void setWahl(Wahl wahl) { m_wahl = std::move(wahl); }
    void ausfuehren();
    // The evaluation window while it is open.
    frmProtokolle *auswertung() const;

    // The Qt file dialog, several files at once.
    static QStringList dateienWaehlen(QWidget *parent, const QString &ordner);

private:
    Editordokument &m_dokument;
    QWidget *m_fenster;
    Wahl m_wahl;
    // A class folder is picked again and again: the dialog starts there.
    QString m_ordner;
    QPointer<frmProtokolle> m_auswertung;
};
