#pragma once
// toolDefaults: the records a newly drawn object starts from, one per
// object type, outside the document (never saved, never in a snapshot).
// captureToolDefaults replaces a type's record with what the property
// panel's page of that type shows; the object factory copies it into the
// new object.
#include "document/barcode_settings.h"
#include "document/code2d_settings.h"
#include "document/data_source_def.h"
#include "document/paragraph_settings.h"
#include "document/picture_settings.h"
#include "document/shape_styles.h"
#include "document/text_settings.h"
#include "render/canvas_draw_style.h"

namespace qb::editor {

class CanvasEditor;

struct ToolDefaults {
  document::LineStyle line;
  document::ShapeStyle circle;
  document::RectangleStyle rectangle;
  document::GradientFill gradient;
  document::ShapeStyle diamond;
  document::PictureSettings picture;
  document::ParagraphSettings paragraph;
  document::BarcodeSettings barcode;
  // currentDataSourceDef: what the data-source windows edit and a drawn
  // data-source object starts from.
  document::DataSourceDef dataSource;
  document::TextSettings text;
  document::PolygonShape polygon;
  document::CurveShape curve;
  document::Code2DSettings code2d;
  // The work canvas's drawing style for the rubber-band feedback of the
  // gesture in progress: the outline and fill of the object being drawn.
  render::CanvasDrawStyle feedbackStyle = render::canvasDrawStyle({});
};

ToolDefaults& toolDefaults();

// Replaces the default record of `type` (an ObjectType) by the panel page of
// that type, read through the editor's controls; always 1. The table (11)
// and values outside 1..14 change nothing.
int captureToolDefaults(CanvasEditor& editor, ToolDefaults& defaults, int type);

// The branches for the shared text and code records (paragraph, barcode,
// data source, text, two-dimensional code); 0 when `type` is none of them.
int captureCodeDefaults(CanvasEditor& editor, ToolDefaults& defaults, int type);

// A fresh data-source definition with every list emptied: what a data
// source drawn with its tool starts from.
document::DataSourceDef emptiedDataSourceDef();

}  // namespace qb::editor
