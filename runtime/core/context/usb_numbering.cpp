/*
 * Hands out consecutive numbers from one counter and keeps maps in both directions. Without index
 * fields, the given number itself is the key. Otherwise noteValue first ties each form instance's
 * given number to the number of its index value, and newNumber and givenNumber then translate
 * through that instance's maps.
 */
#include "runtime/core/context/usb_numbering.h"

#include <algorithm>

namespace durvanrules_39_0 {
namespace {

bool namesSubArea(Index number) {
    return number != anyIndex && number != noLevel;
}

Index valueOr(const std::unordered_map<Index, Index>& map, Index key, Index fallback) {
    const auto entry = map.find(key);
    return entry == map.end() ? fallback : entry->second;
}

}  // namespace

UsbNumbering::UsbNumbering(const IMetaDataValidierung& meta) : indexFields_(*meta.getUSBIndexFeldNamen()) {}

void UsbNumbering::noteValue(const FieldRecord& field, const LevelIndexes& position, std::string_view konvertiert) {
    const Index given = position[0];
    if (!isPerIndexField()) {
        numberOfValue(given);
        return;
    }
    if (std::ranges::find(indexFields_, field.uniqueName) == indexFields_.end()) {
        return;
    }
    // The value decides the number, so sub-area 5 of one form instance and sub-area 2 of another,
    // both with value 12, get the same new number.
    const Index number = numberOfValue(parseIndex(konvertiert));
    Translation& translation = translations_[{field.formPart, position[1]}];
    // On a repeated value the first sub-area keeps the number, and the maps stay unchanged.
    if (translation.toGiven.try_emplace(number, given).second) {
        translation.toNew[given] = number;
    } else {
        inconsistent_ = true;
    }
}

Index UsbNumbering::newNumber(const FieldRecord& field, const LevelIndexes& position) {
    const Index given = position[0];
    if (!namesSubArea(given) || field.maxUsb == noLevel) {
        return given;
    }
    if (!isPerIndexField()) {
        return numberOfValue(given);
    }
    // A wildcard instance is translated through instance 1.
    Translation& translation = translations_[{field.formPart, position[1] == anyIndex ? 1 : position[1]}];
    // A sub-area without a noted index value takes a fresh number. It is not entered in
    // newToValue_, so valueText gives "0" for it.
    const auto [entry, isNew] = translation.toNew.try_emplace(given, counter_ + 1);
    if (isNew) {
        inconsistent_ = true;
        translation.toGiven[++counter_] = given;
    }
    return entry->second;
}

Index UsbNumbering::givenNumber(const FieldRecord& field, const LevelIndexes& position) const {
    const Index number = position[0];
    if (!namesSubArea(number)) {
        return number;
    }
    if (!isPerIndexField()) {
        return valueOr(newToValue_, number, 1);
    }
    const auto translation = translations_.find({field.formPart, position[1]});
    return translation == translations_.end() ? 1 : valueOr(translation->second.toGiven, number, 1);
}

std::string UsbNumbering::valueText(Index newNumber) const {
    return std::to_string(valueOr(newToValue_, newNumber, 0));
}

Index UsbNumbering::numberOfValue(Index value) {
    // Values 7, 3, 7 give 1, 2, 1: the counter advances only when the value is new.
    const auto [entry, isNew] = valueToNew_.try_emplace(value, counter_ + 1);
    if (isNew) {
        newToValue_[++counter_] = value;
    }
    return entry->second;
}

}  // namespace durvanrules_39_0
