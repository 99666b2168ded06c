// The decimal separator of the user's locale.
#include "monitorinfo/DecimalSeparator.h"

#ifdef _WIN32
#include <windows.h>

#include "monitorinfo/TextCodec.h"
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace pb {

#ifdef _WIN32
std::string UserDecimalSeparator() {
  wchar_t text[8] = {};
  int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
  if (length <= 1) return ".";
  return Utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(text), length - 1));
}
#else
std::string UserDecimalSeparator() {
  // A locale object of its own, so the process-wide locale stays as it is.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return ".";
  std::string separator = nl_langinfo_l(RADIXCHAR, user);
  freelocale(user);
  return separator.empty() ? "." : separator;
}
#endif

}  // namespace pb
