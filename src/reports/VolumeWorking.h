#pragma once

#include <QString>

namespace pu::reports {

// The nine lines of the volume-ratio working that a volume-ratio report prints, each with the
// name the report layouts know it by.
struct VolumeWorking
{
    QString weightHeading;       // pstr1: "paint : curing agent" (of the weight ratio)
    QString erFormula;           // pstr2: "ER*[(4200/56100)*OH]=NCO * X"
    QString names;               // pstr3: "paint : curing agent"
    QString weightRatio;         // pstr4: "=1 : x"
    QString invertedWeightRatio; // pstr5: "=1/x :  1"
    QString volumeHeading;       // pstr6: "paint : curing agent" (of the volume ratio)
    QString volumeFormula;       // pstr7: how both volumes are worked out
    QString volumes;             // pstr8: "=paint volume : curing agent volume"
    QString volumeRatio;         // pstr9: "=volume ratio : 1"

    bool operator==(const VolumeWorking&) const = default;
};

} // namespace pu::reports
