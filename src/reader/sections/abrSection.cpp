#include "reader/sections/abrSection.h"

#include <algorithm>

#include "reader/base/DeckText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

std::string abrSection::GetElset() const {
    abrParameterValue value;
    parameters_.Get(PARAM_ELSET, value);
    return std::string(value.text, value.TextLength());
}

void abrSection::AddValues(const double values[], int count) {
    if (count > 0) {
        values_.insert(values_.end(), values, values + count);
    }
}

void abrSection::GetDirection(double out[3]) const {
    std::copy(direction_, direction_ + 3, out);
}

void abrSection::SetDirection(double x, double y, double z) {
    direction_[0] = x;
    direction_[1] = y;
    direction_[2] = z;
    directionGiven_ = true;
}

void abrSection::SetDefaultDirection() {
    SetDirection(0.0, 0.0, -1.0);
    directionGiven_ = false;
}

void abrSection::GetIntegerData(int out[3]) const {
    std::copy(integers_, integers_ + 3, out);
}

void abrSection::SetIntegerData(int i1, int i2, int i3) {
    integers_[0] = i1;
    integers_[1] = i2;
    integers_[2] = i3;
}

void abrSection::GetOrientationPoints(double a[3], double b[3]) const {
    std::copy(pointA_, pointA_ + 3, a);
    std::copy(pointB_, pointB_ + 3, b);
}

void abrSection::SetOrientationPoints(const double a[3], const double b[3]) {
    std::copy(a, a + 3, pointA_);
    std::copy(b, b + 3, pointB_);
}

void abrSection::AddOrientationNodes(const int ids[], int count) {
    if (count > 0) {
        orientationNodes_.insert(orientationNodes_.end(), ids, ids + count);
    }
}

void abrSection::GetLocalAxisRotation(int& axis, double& angle) const {
    axis = localAxis_;
    angle = angle_;
}

void abrSection::SetLocalAxisRotation(int axis, double angle) {
    localAxis_ = axis;
    angle_ = angle;
}

void abrSection::AddSectionPoints(const double values[], int count) {
    if (count > 0) {
        sectionPoints_.insert(sectionPoints_.end(), values, values + count);
    }
}

const abrSectionLayer& abrSection::LayerAt(int i) const {
    static const abrSectionLayer kEmpty;
    return i >= 0 && i < LayerCount() ? layers_[static_cast<std::size_t>(i)] : kEmpty;
}

void abrSection::Point2::Read(double& outX, double& outY) const {
    if (given != 0) {
        outX = x;
        outY = y;
    }
}

void abrSection::GetCentroid(double& x, double& y) const {
    centroid_.Read(x, y);
}

void abrSection::SetCentroid(double x, double y) {
    centroid_ = Point2{1, x, y};
}

void abrSection::GetShearCenter(double& x, double& y) const {
    shearCenter_.Read(x, y);
}

void abrSection::SetShearCenter(double x, double y) {
    shearCenter_ = Point2{1, x, y};
}

void abrSection::AddElementType(const std::string& type) {
    if (type.empty() || ElementTypeCount() >= kMaxElementTypes) {
        return;
    }
    std::string field = type.substr(0, kElementTypeWidth);
    field.resize(kElementTypeWidth, ' ');
    for (std::size_t at = 0; at < elementTypes_.size(); at += kElementTypeWidth) {
        if (elementTypes_.compare(at, kElementTypeWidth, field) == 0) {
            return;
        }
    }
    elementTypes_ += field;
}

int abrSection::ElementTypeCount() const {
    return static_cast<int>(elementTypes_.size() / kElementTypeWidth);
}

int abrSection::IntOr(int id, int absent) const {
    abrParameterValue value;
    return parameters_.Get(id, value) == 1 ? value.intValue : absent;
}

int abrSection::MaterialNumber() const {
    return IntOr(PARAM_MATERIAL_NUMBER, -1);
}

int abrSection::PropertyNumber() const {
    return IntOr(PARAM_PROPERTY_NUMBER, -1);
}

double abrSection::MassValue() const {
    return kind_ == SECTION_MASS && !values_.empty() ? values_.front() : 0.0;
}

double abrSection::ShellThickness() const {
    const bool shell = kind_ == SECTION_SHELL_GENERAL || kind_ == SECTION_SHELL;
    return shell && !values_.empty() ? values_.front() : 0.0;
}

bool abrSection::UsesNodalThickness() const {
    const bool shell = kind_ == SECTION_SHELL_GENERAL || kind_ == SECTION_SHELL;
    return shell && IntOr(PARAM_NODALTHICKNESS, 0) == 1;
}

bool abrSection::TextIs(int id, const char* text) const {
    abrParameterValue value;
    return parameters_.Get(id, value, 1) == 1 &&
           SameWithoutBlanks(std::string(value.text, value.TextLength()), text);
}

bool abrSection::IsArbitrary() const {
    return TextIs(PARAM_SECTION, "ARBITRARY");
}

bool abrSection::IsElbow() const {
    return TextIs(PARAM_SECTION, "ELBOW");
}

bool abrSection::IsGeneralSection() const {
    return TextIs(PARAM_SECTION, "GENERAL");
}

bool abrSection::IsNonlinearGeneralSection() const {
    return TextIs(PARAM_SECTION, "NONLINEAR GENERAL");
}

bool abrSection::IsComposite() const {
    return parameters_.Matches(PARAM_COMPOSITE, abrParameterValue::OfInt(1));
}

bool abrSection::IsCoordinatesDefinition() const {
    return TextIs(PARAM_DEFINITION, "COORDINATES");
}

void abrSection::Reset() {
    line_ = 0;
    parameters_.Clear();
    values_.clear();
    segments_.clear();
    layers_.clear();
    materialLines_.clear();
    orientationNodes_.clear();
    sectionPoints_.clear();
    kind_ = SECTION_NONE;
    line_ = 0;
    segmentCount_ = 0;
    std::fill(pointA_, pointA_ + 3, 0.0);
    std::fill(pointB_, pointB_ + 3, 0.0);
    localAxis_ = 0;
    angle_ = 0.0;
    std::fill(direction_, direction_ + 3, 0.0);
    directionGiven_ = false;
    std::fill(integers_, integers_ + 3, 0);
    centroid_ = Point2{};
    shearCenter_ = Point2{};
    shearCenterLine_ = 0;
}

}  // namespace PelmorOrvia
