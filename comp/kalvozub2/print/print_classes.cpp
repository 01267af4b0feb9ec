/*
 * Fills the object factory with the classes that print templates refer to by name. Each call binds
 * a class, as the template argument, to the string under which it can be requested. The function
 * only adds entries to the factory it is given and keeps nothing itself, so it has to run before a
 * template that uses these names is processed.
 */
#include "comp/kalvozub2/print/print_classes.h"

#include "comp/kalvozub2/print/attendants/erkl_iterator_attendant.h"
#include "comp/kalvozub2/print/attendants/property_publisher_attendant.h"
#include "comp/kalvozub2/print/expressions/field_conditions.h"
#include "comp/kalvozub2/print/expressions/transmission_conditions.h"
#include "comp/kalvozub2/print/fixations/euer_vorbereitung.h"

namespace kalvo::euer {

void registerPrintClasses(print2::ObjectFactory& factory) {
    using namespace print2;
    // The strings are the contract with the templates. If a class is renamed here, its string has
    // to stay, or templates that use the old name no longer find it.
    factory.registerClass<PropertyPublisherAttendant>("PropertyPublisherAttendant");
    factory.registerClass<ErklIteratorAttendant>("ErklIteratorAttendant");
    factory.registerClass<EUERGenericIteratorAttendant>("EUERGenericIteratorAttendant");
    factory.registerClass<EUERVorbereitung>("EUERVorbereitung");
    // The conditions have separate entries even where their names combine others, so a new
    // combination needs its own class and its own line.
    factory.registerClass<Bedingung_fuerFABestimmt>("Bedingung_fuerFABestimmt");
    factory.registerClass<Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
    factory.registerClass<Bedingung_hatKennzahl_istSachbereichswechsel>("Bedingung_hatKennzahl_istSachbereichswechsel");
    factory.registerClass<Bedingung_hatKennzahl_keinSachbereichswechsel>(
        "Bedingung_hatKennzahl_keinSachbereichswechsel");
    factory.registerClass<Bedingung_hatMZI_1>("Bedingung_hatMZI_1");
    factory.registerClass<Bedingung_hatMZI_1_istSachbereichswechsel>("Bedingung_hatMZI_1_istSachbereichswechsel");
    factory.registerClass<Bedingung_hatUSB>("Bedingung_hatUSB");
    factory.registerClass<Bedingung_hatUSB_hatKennzahl>("Bedingung_hatUSB_hatKennzahl");
    factory.registerClass<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
        "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    factory.registerClass<Bedingung_mitSendAuthVersendet>("Bedingung_mitSendAuthVersendet");
}

}  // namespace kalvo::euer
