#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One data line of a load or boundary-condition block. A new or cleared item has every number
// 0 and every text empty.
//
//   id                    node or element id of the line; 0 when the line named a set or a
//                         surface
//   name                  the node set, element set or surface the line named, upper-cased by
//                         SetName; empty when the line gave an id
//   label                 the load-type label as given (P, P1 ... P6, PX, GRAV, CENTRIF, ROTA,
//                         DS, BF, S1, F1, R1, XSYMM, ENCASTRE, ...)
//   dof                   *CLOAD degree of freedom
//   first dof, last dof   *BOUNDARY degree-of-freedom range
//   magnitude             load magnitude or prescribed value
//   pipe diameter         effective diameter of a pipe pressure (PE, PI, PENU, PINU, HPE, HPI)
//   zero-pressure height, reference height    hydrostatic pressure (HP, HPE, HPI)
//   direction             gravity direction (GRAV), or the first point of a rotation axis
//                         (CENTRIF, CENT, CORIO, ROTA)
//   second point          second point of the rotation axis
//   end condition         end-condition text of a pipe pressure, as given
//   temperature           *TEMPERATURE value, or the sink temperature of *SFILM, *CFILM and
//                         *RADIATE lines
//   first, second gradient    *TEMPERATURE gradients (shells and beams)
//   coefficient           film coefficient (*SFILM, *CFILM) or emissivity (*RADIATE)
//   film property         the *FILM PROPERTY a film line names in place of its coefficient
//
// Texts are strings of any length: items are moved into their block, never copied through
// fixed buffers, so a block of a million lines costs its lines once.
class abrLoadItem {
  public:
    using Point = std::array<double, 3>;

    void Clear() { *this = abrLoadItem(); }

    // The parsed deck's line the item was read from (DeckLineMap); 0 when not known.
    std::int32_t Line() const { return line_; }
    void SetLine(std::int32_t line) { line_ = line; }
    std::int32_t Id() const { return id_; }
    void SetId(std::int32_t id) { id_ = id; }
    const std::string& Name() const { return name_; }
    // Upper-cases the name (ASCII letters only).
    void SetName(const std::string& name);
    const std::string& Label() const { return label_; }
    void SetLabel(const std::string& label) { label_ = label; }
    std::int32_t Dof() const { return dof_; }
    void SetDof(std::int32_t dof) { dof_ = dof; }
    std::int32_t FirstDof() const { return firstDof_; }
    void SetFirstDof(std::int32_t dof) { firstDof_ = dof; }
    std::int32_t LastDof() const { return lastDof_; }
    void SetLastDof(std::int32_t dof) { lastDof_ = dof; }
    double Magnitude() const { return magnitude_; }
    void SetMagnitude(double value) { magnitude_ = value; }
    double PipeDiameter() const { return pipeDiameter_; }
    void SetPipeDiameter(double value) { pipeDiameter_ = value; }
    double ZeroPressureHeight() const { return zeroPressureHeight_; }
    void SetZeroPressureHeight(double value) { zeroPressureHeight_ = value; }
    double ReferenceHeight() const { return referenceHeight_; }
    void SetReferenceHeight(double value) { referenceHeight_ = value; }
    const Point& Direction() const { return direction_; }
    void SetDirection(const double point[3]) { direction_ = {point[0], point[1], point[2]}; }
    const Point& SecondPoint() const { return secondPoint_; }
    void SetSecondPoint(const double point[3]) { secondPoint_ = {point[0], point[1], point[2]}; }
    const std::string& EndCondition() const { return endCondition_; }
    void SetEndCondition(const std::string& text) { endCondition_ = text; }
    double Temperature() const { return temperature_; }
    void SetTemperature(double value) { temperature_ = value; }
    double FirstGradient() const { return firstGradient_; }
    void SetFirstGradient(double value) { firstGradient_ = value; }
    double SecondGradient() const { return secondGradient_; }
    void SetSecondGradient(double value) { secondGradient_ = value; }
    double Coefficient() const { return coefficient_; }
    void SetCoefficient(double value) { coefficient_ = value; }
    // The *FILM PROPERTY a film line names in place of its coefficient (upper-cased); empty
    // when the line gives a number.
    const std::string& FilmProperty() const { return filmProperty_; }
    void SetFilmProperty(const std::string& name) { filmProperty_ = name; }

    // Whether a converter of the import took the line's values: the history's value queries mark
    // each line whose values they hand over (abrHistory::GetCloadValues ...). A line no converter
    // took and no stage of the import passed over is a fault the import's ledger names.
    bool Taken() const { return taken_; }
    void MarkTaken() const { taken_ = true; }

  private:
    std::int32_t line_ = 0;
    std::int32_t id_ = 0;
    std::string name_;
    std::string label_;
    std::int32_t dof_ = 0;
    std::int32_t firstDof_ = 0;
    std::int32_t lastDof_ = 0;
    double magnitude_ = 0.0;
    double pipeDiameter_ = 0.0;
    double zeroPressureHeight_ = 0.0;
    double referenceHeight_ = 0.0;
    Point direction_{};
    Point secondPoint_{};
    std::string endCondition_;
    double temperature_ = 0.0;
    double firstGradient_ = 0.0;
    double secondGradient_ = 0.0;
    double coefficient_ = 0.0;
    std::string filmProperty_;
    mutable bool taken_ = false;
};

}  // namespace PelmorOrvia
