#include "reports/reportcompany.h"

#include "data/tdm.h"

namespace report {

void applyCompany(ReportDocument& doc, bool title, bool logo)
{
    if (!dm || !dm->IBkoop.isOpen())
        return;
    if (title)
        doc.companyTitle = dm->IBkoop.text(QStringLiteral("UNVANI")).trimmed();
    if (logo) {
        QByteArray bytes = dm->IBkoop.field(QStringLiteral("LOGO")).toByteArray();
        QImage img;
        if (!bytes.isEmpty() && img.loadFromData(bytes))
            doc.logo = img;
    }
}

} // namespace report
