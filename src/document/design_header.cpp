#include "document/design_header.h"

namespace qb::document {

namespace {

template <typename T>
void assignIfGiven(T& member, const std::optional<T>& value) {
  if (value) member = *value;
}

}  // namespace

void setDesignHeaderFields(DesignHeader& header, const DesignHeaderFields& fields) {
  assignIfGiven(header.fileTag, fields.fileTag);
  assignIfGiven(header.formatVersion, fields.formatVersion);
  assignIfGiven(header.trailerMark, fields.trailerMark);
  assignIfGiven(header.workName, fields.workName);
  assignIfGiven(header.workDescription, fields.workDescription);
  assignIfGiven(header.author, fields.author);
  assignIfGiven(header.postcode, fields.postcode);
  assignIfGiven(header.address, fields.address);
  assignIfGiven(header.phone, fields.phone);
  assignIfGiven(header.fax, fields.fax);
  assignIfGiven(header.email, fields.email);
  assignIfGiven(header.homePage, fields.homePage);
  assignIfGiven(header.showTipOnOpen, fields.showTipOnOpen);
  assignIfGiven(header.buildStamp, fields.buildStamp);
  assignIfGiven(header.password, fields.password);
  assignIfGiven(header.createdTime, fields.createdTime);
  assignIfGiven(header.modifiedTime, fields.modifiedTime);
}

}  // namespace qb::document
