#pragma once

#include <string>

#include "host/engine/engine_error.h"
#include "sdk/print/object_factory.h"

namespace kalvo::host::engine {

/// Creates the classes that a template names: the engine's own conditions and the classes of the plug-in.
class ClassLoader {
public:
    /// `pluginClasses` must outlive the loader.
    explicit ClassLoader(const print2::ObjectFactory& pluginClasses);

    /// Throws `EngineError` for a class that is unknown or no `T`.
    template <typename T>
    print2::BaseIntrusivePtr<T> create(const std::string& name) const {
        auto object = boost::dynamic_pointer_cast<T>(createObject(name));
        if (!object) {
            throw EngineError("Die Klasse " + name + " ist unbekannt oder passt nicht an diese Stelle");
        }
        return object;
    }

private:
    print2::BaseIntrusivePtr<print2::BaseObject> createObject(const std::string& name) const;

    print2::ObjectFactory ownClasses_;
    const print2::ObjectFactory& pluginClasses_;
};

}  // namespace kalvo::host::engine
