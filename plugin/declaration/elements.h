#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "comp/kalvozub2/model/zub_erkl_daten.h"

namespace kalvo::zub2 {

/// The elements that give a declaration document its structure, known by their local name in any namespace.
enum class Element {
    Feld,
    Kz,
    Usb,
    Vordruck,
    DatenTeil,
    Nutzdatenblock,
    NutzdatenHeader,
    Hersteller,
    Nutzdaten,
    Jahressteuererklaerung,
    Vorsatz,
    Rueckuebermittlung,
    Other,
};

inline constexpr std::size_t elementCount = static_cast<std::size_t>(Element::Other) + 1;

Element elementNamed(std::u16string_view name);

using TextSetter = void (ZUBErklDaten::*)(std::string);

/// What stores the text of the element `name` inside `parent`, in both forms; null when it does not belong there.
TextSetter findTextSetter(Element parent, std::u16string_view name);

}  // namespace kalvo::zub2
