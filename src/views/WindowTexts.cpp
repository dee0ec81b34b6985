#include "WindowTexts.h"

#include "TextSnippets.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

} // namespace

// clang-format off
const WindowCaptions& WindowCaptionsFor(int language)
{
    static const std::array<WindowCaptions, 5> table = {{
        {u"Curve Control"_s, u"Active"_s, u"Visible"_s, u"Copy"_s, u"Reset"_s, u"Rev-Limiter"_s, u"Adjust Active Curve:"_s, u"Open\nProject"_s, u"Save\nProject"_s, u"Print\nProject"_s, u"Dorod Ora Control"_s, u"Get\nSettings"_s, u"Get\nData"_s, u"Send\nData"_s, u"Shift Delay"_s, u"Project Info"_s, u"Reset"_s},
        {u"Aanpassing Curve"_s, u"Actief"_s, u"Zichtbaar"_s, u"Kopiëren"_s, u"Reset"_s, u"Begrenzing"_s, u"Verander Actieve Curve:"_s, u"Project\nOpenen"_s, u"Project\nOplsaan"_s, u"Print\nProject"_s, u"Dorod Ora Controle"_s, u"Lees\nType"_s, u"Lees\nData"_s, u"Shrijf\nData"_s, u"Schakelonderbr"_s, u"Project Informatie"_s, u"Reset"_s},
        {u"Kurves verwalten"_s, u"Aktiv"_s, u"Sichtbar"_s, u"Kopieren"_s, u"Null"_s, u"Limitierung"_s, u"Aktive Kurves Ändern"_s, u"Projekt\nÖffnen"_s, u"Projekt\nSpeichern"_s, u"Projekt\nDrucken"_s, u"Dorod Ora Verwalten"_s, u"Typ\nLesen"_s, u"Daten\nLesen"_s, u"Daten\nSchreiben"_s, u"Schalter Unterbr"_s, u"Projekt Information"_s, u"Null"_s},
        {u"Controler les Courbes"_s, u"Active"_s, u"Visible"_s, u"Copie"_s, u"Jete"_s, u"Limite"_s, u"Adapter Courbe Active"_s, u"Ouvre\nProjet"_s, u"Sauve\nProjet"_s, u"Imprime\nProjet"_s, u"Diriger le Dorod Ora"_s, u"Lis\nType"_s, u"Lis\nDonnées"_s, u"Écris\nDonnées"_s, u"Change Vitesse"_s, u"Information sur le Projet"_s, u"Jete"_s},
        {u"Controllo Curva"_s, u"Attiva"_s, u"Visibile"_s, u"Copia"_s, u"Azzera"_s, u"Limitatore Giri"_s, u"Regola Curva Attiva"_s, u"Apri\nProgetto"_s, u"Salva\nProgetto"_s, u"Stampa\nProgetto"_s, u"Controllo Dorod Ora"_s, u"Impostazioni"_s, u"Ricevi\nDati"_s, u"Invia\nDati "_s, u"Ritardo Cambio"_s, u"Informazioni Sul Progetto"_s, u"Azzera"_s},
    }};
    return table[LanguageIndex(language)];
}

const MenuTexts& MenuTextsFor(int language)
{
    // "COM &" is followed by the port's digit.
    static const std::array<MenuTexts, 5> table = {{
        {u"&File"_s, u"&New Project"_s, u"&Open Project"_s, u"&Save Project"_s, u"Print Project"_s, u"Open Curve"_s, u"Save Curve"_s, u"Print Curve"_s, u"E&xit"_s, u"&Options"_s, u"&Ports"_s, u"Select Port"_s, u"COM &"_s, u"&USB"_s, u"&Display"_s, u"Displaying Options"_s, u"Graph background"_s, u"Pointer values"_s, u"Curve values"_s, u"View data grid"_s, u"&CDI options"_s, u"CDI options"_s, u"&Number of curves"_s, u"&Dorod Ora"_s, u"&Shift Delay"_s, u"off"_s, u"Make Contact"_s, u"Break Contact"_s, u"spark"_s, u"no spark"_s, u"retarded"_s, u"&Language"_s, u"&Set as standard options"_s, u"&Help"_s, u"&Tutorial"_s, u"&Help"_s, u"&Info"_s},
        {u"&Bestand"_s, u"&Nieuw Project"_s, u"Project &Openen"_s, u"Project Op&slaan"_s, u"&Print Project"_s, u"Curve Openen"_s, u"Curve Opslaan"_s, u"Print Curve"_s, u"&Sluiten"_s, u"&Opties"_s, u"&Poort"_s, u"Select Port"_s, u"COM &"_s, u"&USB"_s, u"&Weergave"_s, u"Weergave Opties"_s, u"Witte &Achtergrond"_s, u"Waardes bij &Muis"_s, u"Waardes bij &Grafiek"_s, u"Data raster"_s, u"&CDI Opties"_s, u"CDI Opties"_s, u"&Aantal Curves"_s, u"&Dorod Ora"_s, u"&Schakelonderbreking"_s, u"uit"_s, u"Maak Contact"_s, u"Breek Contact"_s, u"Ontsteking"_s, u"geen vonk"_s, u"vertraagd"_s, u"&Taal"_s, u"Als &Standaard Opslaan"_s, u"&Help"_s, u"&Handleiding"_s, u"&Help"_s, u"&Info"_s},
        {u"&Daten"_s, u"&Neues Projekt"_s, u"&Projekt öffnen"_s, u"Projekt &Speichern"_s, u"Projekt &Drucken"_s, u"Kurve öffnen"_s, u"Kurve Speichern"_s, u"Kurve Drucken"_s, u"&Ende"_s, u"&Wahlen"_s, u"&Gatter"_s, u"Gatter"_s, u"COM "_s, u"USB"_s, u"&Anzeige"_s, u"Displaying Options"_s, u"&Diagrammhintergrund"_s, u"Werte am &Mäusezeiger"_s, u"Werte am Kurves"_s, u"Daten Raster"_s, u"&CDI Wahlen"_s, u"Anzeige"_s, u"&Zahl der Kurven"_s, u"Dorod Ora"_s, u"&Schalter Unterbrechung"_s, u"aus"_s, u"Kontakt Machen"_s, u"Kontakt Brechen"_s, u"zundung"_s, u"kein funk"_s, u"retardiert"_s, u"&Sprache"_s, u"&Einstellen als Standardwahlen"_s, u"&Hilfe"_s, u"&Manuell"_s, u"&Hilfe"_s, u"&Info"_s},
        {u"&Fichier"_s, u"&Nouveau Projet"_s, u"&Ouvre Projet"_s, u"&Sauve Projet"_s, u"&Imprime Projet"_s, u"Ouvre Courbe"_s, u"Sauve Courbe"_s, u"Imprime Courbe"_s, u"&Fermer"_s, u"&Options"_s, u"&Ports"_s, u"Select Port"_s, u"COM &"_s, u"&USB"_s, u"&Affichage"_s, u"Options Affichage"_s, u"&Fond de Graphique"_s, u"&Valeurs au Pointeur"_s, u"Valeurs aux &Courbes"_s, u"Données texte"_s, u"&Options CDI"_s, u"Options CDI"_s, u"&Nombre de Courbes"_s, u"&Dorod Ora"_s, u"&Change Vitesse"_s, u"off"_s, u"Faire Contact"_s, u"Défaire Contact"_s, u"allumage"_s, u"pas d'allumage"_s, u"retardé"_s, u"&Langue"_s, u"&Sauve comme options standard"_s, u"&Aide"_s, u"&Instructions"_s, u"&Aide"_s, u"&Info"_s},
        {u"&File"_s, u"&Nuovo Progetto"_s, u"&Apri Progetto"_s, u"&Salva Progetto"_s, u"Stampa &Progetto"_s, u"Apri Curva"_s, u"Salva Curva"_s, u"Stampa Curva"_s, u"&Esci"_s, u"&Opzioni"_s, u"&Porte"_s, u"Selezioni Porte"_s, u"COM &"_s, u"&USB"_s, u"&Display"_s, u"Opzioni Displaying"_s, u"&Sfondo Grafico"_s, u"&Valori Puntatore"_s, u"Valori Curva"_s, u"Tabella Dati"_s, u"&Opzioni CDI"_s, u"Opzioni CDI"_s, u"&Numero Curve"_s, u"&Dorod Ora"_s, u"&Ritardo Cambio"_s, u"off"_s, u"Fare Contatto"_s, u"Rompere Contatto"_s, u"accensione"_s, u"non accensione"_s, u"ritardato"_s, u"&Lingua"_s, u"&Impostazioni Standard"_s, u"&Aiuto"_s, u"&Manuale"_s, u"&Aiuto"_s, u"&Info"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on
