#pragma once

#include <QString>

namespace vo {

// The maker's addresses that the About dialog opens. Until the maker names real ones they
// lie under the reserved example.org domain.
inline const QString HomePageAddress = QStringLiteral("https://www.example.org/kelbo/");
inline const QString MailAddress = QStringLiteral("kelbo@example.org");

// The "mailto:" address of a new message to the maker, its subject naming the program
// `applicationTitle` as it stands (blanks included) and its body empty.
QString MailLink(const QString& applicationTitle);

}  // namespace vo
