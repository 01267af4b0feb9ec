#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/land_disposals.h"

namespace kalvo_77_2017 {

// The declaration as a whole

RULE(
    Euer_600044, exists(FormPart::EUER) && applicationCondition("Bescheid_gewuenscht", kindOfBusiness),
    "Bei der EÜR können Sie keine Bescheidabholung anfordern, da diese im DURVAN-Verfahren nur aus technischen und organisatorischen Gründen von der Leitsteuererklärung getrennt übertragen wird. Eine Bescheidabholung können Sie daher nur bei der Übertragung der zugehörigen Leitsteuererklärung (in der Regel die Einkommensteuererklärung) anfordern.")

RULE(
    Euer_600003, partnerCount() > 500_n,
    "Es sind Werte zu mehr als 500 Beteiligten angegeben. Aktuell sind nur Angaben zu maximal 500 Beteiligten zulässig.")

// Name and address

RULE(Euer_600035, noneFilled(taxpayerName),
     "Auf der Anlage EÜR muss eine Angabe im Feld 'Name/Gesellschaft/Gemeinschaft/Körperschaft' getätigt werden.")

RULE(
    Euer_600011, textIs("ordNrArt", "O") && noneFilled(street, postcode, town, leadTaxNumber),
    "Damit das Finanzamt die Anlage EÜR bei einer Neuaufnahme (= Fall ohne Steuernummer) eindeutig zuordnen kann, muss entweder eine vollständige Adressangabe zum Betrieb oder die Angabe der Steuernummer der Leitsteuererklärung erfolgen.")

RULE(
    Euer_600013, notTogether(street, postcode, town),
    "Die Adressangaben zum Betrieb sind unvollständig, die Angaben Straße und Hausnummer, Postleitzahl und Ort sind gemeinsam anzugeben.")

RULE(Euer_600014, violatesPattern(postcode, "[0-9]{5}"),
     "Die PLZ bei den Adressangaben zum Betrieb ist fünfstellig anzugeben.")

// The business

RULE(Euer_600010, noneFilled(kindOfBusiness), "Die Art des Betriebes wurde auf der Anlage EÜR nicht eingetragen.")

RULE(Euer_600052, textsEqual(taxpayerName, kindOfBusiness),
     "Der Name des Steuerpflichtigen kann nicht mit der Art des Betriebs übereinstimmen.")

RULE(Euer_600078, noneFilled(kindOfIncome),
     "Es wurde keine Eintragung zur Zuordnung der Anlage EÜR zur Einkunftsart vorgenommen.")

RULE(Euer_600079, noneFilled(owner),
     "Es wurde keine Eintragung zur Zuordnung der Anlage EÜR zum Betriebsinhaber vorgenommen.")

RULE(
    Euer_600043, allFilled(businessGivenUp) && noneFilled(euer.methodChange.total),
    "Der Betrieb wurde im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben. Zu diesem Zeitpunkt ist zwingend von der Einnahmenüberschussrechnung zum Betriebsvermögensvergleich überzugehen. Es liegen aber keine Hinzu- und Abrechnungen bei Wechsel der Gewinnermittlungsart vor.")

RULE(
    Euer_600050, noneFilled(landDisposedOf),
    "Auf der Anlage EÜR muss eine Aussage getroffen werden, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden.")

RULE(
    Euer_600051, landDisposalsDenied(landDisposedOf, aveuer),
    "Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen Rechten in der Anlage AVEÜR getätigt. Dies widerspricht der Eintragung \"NEIN\" bei der Frage, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden.")

// The business year

RULE(Euer_600022, notTogether(businessYearBegin, businessYearEnd),
     "Beginn und Ende des Wirtschaftsjahres müssen gemeinsam angegeben werden.")

RULE(Euer_600023,
     (allFilled(businessYearEnd) && year(businessYearEnd) < assessmentYear()) ||
         year(businessYearEnd) - 1_n > assessmentYear(),
     "Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel.")

// The begin has no year of its own: it lies in the assessment year.
RULE(Euer_600025,
     allFilled(businessYearBegin, businessYearEnd) &&
         (year(businessYearEnd) < assessmentYear() ||
          (year(businessYearEnd) == assessmentYear() &&
           (month(businessYearEnd) < month(businessYearBegin) ||
            (month(businessYearEnd) == month(businessYearBegin) && day(businessYearEnd) < day(businessYearBegin))))),
     "Das angegebene Ende des Wirtschaftsjahres liegt vor dem Beginn des Wirtschaftsjahres.")

RULE(
    Euer_600026, liesInFuture(businessYearEnd),
    "Das erklärte Ende des abweichenden Wirtschaftsjahres liegt in der Zukunft. Die Abgabe einer Anlage EÜR für ein abweichendes Wirtschaftsjahr kann jedoch erst nach dem Ablauf des erklärten abweichenden Wirtschaftsjahres erfolgen.")

RULE(
    Euer_600080, isInSet(kindOfIncome, agriculture) && noneFilled(businessYearBegin, businessYearEnd),
    "Es liegt ein land- und forstwirtschaftlicher Betrieb vor (Eintrag 1 bei der Zuordnung zur Einkunftsart), aber es wurden keine Eintragungen zum Beginn und Ende des Wirtschaftsjahres vorgenommen.")

RULE(
    Euer_600081,
    isNotInSet(kindOfIncome, agriculture) && allFilled(businessYearEnd) &&
        year(businessYearEnd) - 1_n == assessmentYear(),
    "Nach der Eintragung beim Ende des Wirtschaftsjahres liegt ein vom Kalenderjahr abweichendes Wirtschaftsjahr vor. Bei der Gewinnermittlung nach § 4 Absatz 3 EStG können jedoch nur Land- und Forstwirte ein abweichendes Wirtschaftsjahr haben (§ 4a Absatz 1 Nummer 1 EStG, § 8c EStDV).")

}  // namespace kalvo_77_2017
