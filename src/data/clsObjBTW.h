#pragma once

#include "data/clsPersistenceClass.h"

// A pair of VAT percentages (table BTW); the visible row is the current pair.
class clsObjBTW : public PersistentEntity<clsObjBTW> {
public:
    static QString TableName() { return QStringLiteral("BTW"); }
    static QString KeyColumn() { return QStringLiteral("BTWId"); }

    // Tariff code 1 gives BTW1, 2 gives BTW2, any other code 0.
    double GeefBTWPercentage(qint16 intTarief) const;

    qint32 BTWId() const { return mBTWId; }
    void setBTWId(qint32 value) { mBTWId = value; }
    double BTW1() const { return mBTW1; }
    void setBTW1(double value) { mBTW1 = value; }
    double BTW2() const { return mBTW2; }
    void setBTW2(double value) { mBTW2 = value; }
    bool Zichtbaar() const { return mZichtbaar; }
    void setZichtbaar(bool value) { mZichtbaar = value; }

    qint32 GetID() const override { return mBTWId; }
    void SetID(qint32 pId) override { mBTWId = pId; }
    void SetPersistentData(RecordSet& pRecordSet) const override;
    void CopyData(const RecordSet& pRecordSet) override;

private:
    qint32 mBTWId = 0;
    double mBTW1 = 0.0;
    double mBTW2 = 0.0;
    bool mZichtbaar = false;
};
