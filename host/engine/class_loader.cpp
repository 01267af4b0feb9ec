/*
 * Creates objects by class name for the print engine, from four conditions defined here and from
 * the plug-in's own factory. The conditions read their parameters through a common base, which
 * replaces variables by their local values before a condition compares anything.
 */
#include "host/engine/class_loader.h"

#include "host/engine/expansion.h"
#include "host/services/number_text.h"
#include "sdk/print/predicate.h"

namespace kalvo::host::engine {
namespace {

using print2::FormatState;
using print2::Scope;

class EngineCondition : public print2::formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    // The expansion happens at each evaluation, so one condition can give different answers as the
    // local variables change.
    std::string parameter(std::string_view name, const FormatState& state) const {
        return expand(getParameters().getText(name), *state.getVariables(Scope::Local));
    }
};

class Bedingung_istWahr final : public EngineCondition {
public:
    bool evaluate(const FormatState& /*state*/) const override { return true; }
};

class Bedingung_istGesetzt final : public EngineCondition {
public:
    bool evaluate(const FormatState& state) const override {
        // The name is itself expanded first, so it may be put together from other variables.
        return state.getVariables(Scope::Local)->hasVariable(parameter("varname", state));
    }
};

class Bedingung_variablenWert final : public EngineCondition {
public:
    bool evaluate(const FormatState& state) const override {
        // Compares texts, so 1 and 01 differ here, whereas the arithmetic condition takes them as
        // numbers.
        return expandVariable(parameter("varname", state), *state.getVariables(Scope::Local)) ==
               parameter("varstringwert", state);
    }
};

class Bedingung_arithmetisch final : public EngineCondition {
public:
    bool evaluate(const FormatState& state) const override {
        // Compared as whole numbers, 10 is greater than 9, which a comparison of texts would deny.
        // If either side is not a number, the three operations all give false, "gleich" included.
        const auto left = parseNumber<std::int64_t>(parameter("wert1", state));
        const auto right = parseNumber<std::int64_t>(parameter("wert2", state));
        const std::string operation = parameter("operation", state);
        if (operation == "groesser") {
            return left && right && *left > *right;
        }
        if (operation == "kleiner") {
            return left && right && *left < *right;
        }
        if (operation == "gleich") {
            return left && right && *left == *right;
        }
        // An unknown operation throws instead of counting as false, whatever the two values are.
        throw EngineError("Unbekannte Operation " + operation);
    }
};

}  // namespace

ClassLoader::ClassLoader(const print2::ObjectFactory& pluginClasses) : pluginClasses_(pluginClasses) {
    // Objects are requested by these strings, so renaming a class must leave its string alone.
    ownClasses_.registerClass<Bedingung_istWahr>("Bedingung_istWahr");
    ownClasses_.registerClass<Bedingung_istGesetzt>("Bedingung_istGesetzt");
    ownClasses_.registerClass<Bedingung_variablenWert>("Bedingung_variablenWert");
    ownClasses_.registerClass<Bedingung_arithmetisch>("Bedingung_arithmetisch");
}

print2::BaseIntrusivePtr<print2::BaseObject> ClassLoader::createObject(const std::string& name) const {
    const auto object = ownClasses_.create(name);
    // The own classes come first, so one of them takes precedence over a plug-in class of the same
    // name. If neither factory knows the name, the caller gets what the plug-in's factory returns
    // for it.
    return object ? object : pluginClasses_.create(name);
}

}  // namespace kalvo::host::engine
