/*
 * Appends single fields or whole arrays behind those already held, keeping order and duplicates.
 */
#include "rules/frame/language/field.h"

namespace kalvo_77_2017 {

void Fields::append(Field field) {
    fields_.push_back(field);
}

void Fields::append(std::span<const Field> fields) {
    fields_.insert(fields_.end(), fields.begin(), fields.end());
}

}  // namespace kalvo_77_2017
