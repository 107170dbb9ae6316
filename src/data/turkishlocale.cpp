#include "data/turkishlocale.h"

#include "data/typeahead.h"

const QLocale& turkishLocale()
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish;
}

void useTurkishLocale()
{
    QLocale::setDefault(turkishLocale());
    useTurkishTypeAhead();
}
