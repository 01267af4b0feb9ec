/*
 * Keeps the chain of variable frames and the named services of a running print. A frame holds the
 * one around it, so opening and closing frames only moves innermost_.
 */
#include "sdk/print/format_state.h"

namespace kalvo::print2 {

// Until a frame is opened, both scopes lead to the same global frame.
FormatState::FormatState(BaseIntrusivePtr<FormatStateVariables> globals)
    : globals_(std::move(globals)), innermost_(globals_) {}

FormatStateVariables* FormatState::getVariables(Scope scope) const {
    return scope == Scope::Global ? globals_.get() : innermost_.get();
}

FormatStateVariables* FormatState::getEnclosingVariables(Scope scope) const {
    auto* frame = getVariables(scope);
    return frame != nullptr && frame->getEnclosing() ? frame->getEnclosing().get() : frame;
}

FormatStateVariables& FormatState::pushFrame() {
    // Numbers start at 1 and are not given again after a frame is closed.
    innermost_ = makeObject<FormatStateVariables>(++framesOpened_, innermost_);
    return *innermost_;
}

void FormatState::popFrame() {
    // Needs an innermost frame, because it is dereferenced here.
    innermost_ = innermost_->getEnclosing();
}

void FormatState::setService(std::string_view name, BaseIntrusivePtr<BaseObject> service) {
    services_.insert_or_assign(std::string(name), std::move(service));
}

BaseObject* FormatState::getService(std::string_view name) const {
    const auto found = services_.find(name);
    return found == services_.end() ? nullptr : found->second.get();
}

}  // namespace kalvo::print2
