#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/print/variables.h"

namespace kalvo::print2 {

enum class Scope { Global = 1, Local = 2 };

/// What the print classes see of a running print: its variables and its services. One thread uses it.
class KALVO_SDK_API FormatState {
public:
    /// A state without global variables has no scope at all until a frame is opened.
    explicit FormatState(BaseIntrusivePtr<FormatStateVariables> globals = nullptr);

    /// The global frame or the innermost one; null when there is none.
    FormatStateVariables* getVariables(Scope scope) const;
    /// The frame around that of `scope`, which outlives it: for a field, that of its row or block. The outermost
    /// frame stands for itself.
    FormatStateVariables* getEnclosingVariables(Scope scope) const;

    /// Opens a local frame inside the innermost one.
    FormatStateVariables& pushFrame();
    /// Closes the frame opened last.
    void popFrame();
    /// Makes `frame` the innermost one again, with the frames that enclosed it.
    void resumeFrame(BaseIntrusivePtr<FormatStateVariables> frame) { innermost_ = std::move(frame); }

    void setService(std::string_view name, BaseIntrusivePtr<BaseObject> service);
    /// Null when there is no service of that name.
    BaseObject* getService(std::string_view name) const;

private:
    BaseIntrusivePtr<FormatStateVariables> globals_;
    BaseIntrusivePtr<FormatStateVariables> innermost_;
    std::uint32_t framesOpened_ = 0;
    std::map<std::string, BaseIntrusivePtr<BaseObject>, std::less<>> services_;
};

}  // namespace kalvo::print2
