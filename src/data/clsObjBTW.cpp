/*
 * Reads and writes one VAT rate pair row, and maps tariff codes 1 and 2 to the pair's two
 * percentages.
 */
#include "data/clsObjBTW.h"

double clsObjBTW::GeefBTWPercentage(qint16 intTarief) const
{
    switch (intTarief) {
    case 1: return mBTW1;
    case 2: return mBTW2;
    default: return 0.0;
    }
}

void clsObjBTW::CopyData(const RecordSet& rs)
{
    if (rs.isEOF()) return;
    mBTWId = rs.Long(u"BTWId");
    mBTW1 = rs.Double(u"BTW1");
    mBTW2 = rs.Double(u"BTW2");
    mZichtbaar = rs.Bool(u"Zichtbaar");
}

// The key column BTWId is not among the fields written here.
void clsObjBTW::SetPersistentData(RecordSet& rs) const
{
    rs.SetDouble(u"BTW1", mBTW1);
    rs.SetDouble(u"BTW2", mBTW2);
    rs.SetBool(u"Zichtbaar", mZichtbaar);
}
