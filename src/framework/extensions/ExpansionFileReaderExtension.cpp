/*
 * Connects to the native extension on Android and passes file requests on to it. Where there is no
 * context, calls return an empty value, which the readers in the header turn into false or an
 * empty optional.
 */
#include "framework/extensions/ExpansionFileReaderExtension.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

void ExpansionFileReaderExtension::construct() {
    Object::construct();
    if (text::contains(runtime().device().manufacturer, "Android"))
        _context = ExtensionContext::create(CONTEXT_ID);
    if (!_context)
        return trace("Extension not supported");
    // The native side is told to debug only when this object traces as well.
    if (_debug)
        _context->call("enableDebug");
    _context->addEventListener(ExtensionContext::STATUS, this, &ExpansionFileReaderExtension::onStatus);
}

Value ExpansionFileReaderExtension::call(std::string_view function, const std::string& path) const {
    return _context ? _context->call(function, {path}) : Value();
}

void ExpansionFileReaderExtension::onStatus(Event& event) {
    // Other status events are ignored.
    if (const auto status = event.data().as<ExtensionContext::Status>(); status.isLogLine())
        trace(status.level);
}

void ExpansionFileReaderExtension::trace(std::string_view line) const {
    if (_debug)
        log::debug("ExpansionFileReader -> {}", line);
}

} // namespace velkaro
