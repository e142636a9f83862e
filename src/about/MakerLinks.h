#pragma once

#include <QString>

namespace vo {

// The maker's addresses that the About dialog opens, the ones the package and its metadata
// give (the top-level CMakeLists.txt). Until the maker names real ones they lie under the
// reserved example.org domain.
QString HomePageAddress();
QString MailAddress();

// The "mailto:" address of a new message to the maker, its subject naming the program
// `applicationTitle` as it stands (blanks included) and its body empty.
QString MailLink(const QString& applicationTitle);

}  // namespace vo
