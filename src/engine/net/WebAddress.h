#pragma once

#include <string>
#include <string_view>

namespace redoubt {

/// Whether the text is an http or https address. No other kind is ever fetched or opened.
bool IsWebAddress(std::string_view text);

/// Makes any text safe as one value of a query or a form.
std::string UrlEncoded(std::string_view text);

/// Shows a page in the system's browser. False when it is no web address or nothing could be started.
bool OpenInBrowser(const std::string& address);

}  // namespace redoubt
