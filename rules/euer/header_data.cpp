/*
 * Checks the identifying data at the head of a return: which fields must be filled, which must
 * stay empty, and how the order number fits its kind. The condition of a rule describes the faulty
 * state, so the message belongs to the case where it holds. Zeitraum and ordNrArt each have a rule
 * for the empty field, and further rules look at the content. ID and IDEhefrau work the other way
 * round: here it is the filled field that is reported.
 */
#include "rules/frame/rule_language.h"

namespace kalvo_77_2017 {

// The field name stands twice in such a rule, as the string in the condition and between the
// dollar signs of the message, so a renaming has to touch both. Zeitraum is compared with the year
// only once it is filled, through its first four digits: 2016 at the start fails for the
// assessment year 2017.
RULE(Vorsatzdaten_unterfallart_Pflichtfeld_kalvo, noneFilled("unterfallart"),
     "Die Unterfallart muss im Feld $unterfallart@-2@1@1$ angegeben werden.")

RULE(Vorsatzdaten_vorgang_Pflichtfeld_kalvo, noneFilled("vorgang"),
     "Der Vorgang muss im Feld $vorgang@-2@1@1$ angegeben werden.")

RULE(Vorsatzdaten_AbsName_Pflichtfeld_kalvo, noneFilled("AbsName"),
     "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden.")

RULE(Vorsatzdaten_AbsStr_Pflichtfeld_kalvo, noneFilled("AbsStr"),
     "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden.")

RULE(Vorsatzdaten_AbsOrt_Pflichtfeld_kalvo, noneFilled("AbsOrt"),
     "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden.")

RULE(Vorsatzdaten_Zeitraum_Pflichtfeld, noneFilled("Zeitraum"),
     "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden.")

RULE(Vorsatzdaten_Zeitraum_VZ, allFilled("Zeitraum") && leadingDigits("Zeitraum", 4) != assessmentYear(),
     "Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr entsprechen.")

RULE(Vorsatzdaten_ordNrArt_Pflichtfeld, noneFilled("ordNrArt"),
     "Die Art der Ordnungsnummer muss im Feld $ordNrArt@-2@1@1$ angegeben werden.")

RULE(
    Vorsatzdaten_ordNrArt_Steuernummer, textIs("ordNrArt", "S") && noneFilled("StNr"),
    "Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen Steuernummer abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären.")

RULE(
    Vorsatzdaten_ordNrArt_NeuaufnahmeStNr, textIs("ordNrArt", "O") && allFilled("StNr"),
    "Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine sogenannte Neuaufnahme vorgenommen werden soll, da keine Steuernummer vorhanden ist. Im Feld $StNr@-2@1@1$ wurde jedoch eine Steuernummer erklärt.")

RULE(
    Vorsatzdaten_ID_nicht_erlaubt_kalvo, allFilled("ID"),
    "Die Angabe einer Identifikationsnummer der steuerpflichtigen Person/Ehemann/Person A im Feld $ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung für beschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2011 erlaubt.")

RULE(
    Vorsatzdaten_IDEhefrau_nicht_erlaubt_kalvo, allFilled("IDEhefrau"),
    "Die Angabe einer Identifikationsnummer der Ehefrau/Person B im Feld $IDEhefrau@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 erlaubt.")

}  // namespace kalvo_77_2017
