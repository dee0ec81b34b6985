#pragma once

#include <QString>

// One engine of the catalogue, the fields in the order of a catalogue line.
class CEngine
{
public:
    virtual ~CEngine() = default;

    int motor_nr = 0;
    QString brand;
    QString engine_name;
    double tooth_angle = 0.0;
    QString correction_name;
    double program_variant = 0.0;
    double offset_angle = 0.0;
    int option_flags = 0;
    int digital_start_rpm = 0;
    int limiter_mode = 0;
    int brand_category = 0;
    QString extra1;
    QString extra2;
    QString extra3;

    // The engine as a tuner names it: "Orvik Trail 200".
    QString title() const { return brand + QLatin1Char(' ') + engine_name; }
    // A record with tooth angle 0 is kept but never listed, matched or applied.
    bool isUsable() const { return tooth_angle != 0.0; }
    // Whether the brand filter (bit 0 = category 0, bit 1 = 1, bit 2 = 2) admits it.
    bool isAdmittedBy(int brandFilter) const
    {
        return brand_category >= 0 && brand_category <= 2 && (brandFilter >> brand_category) & 1;
    }
};
