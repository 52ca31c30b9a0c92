// Expands a chart state row list (frame/state_row_macros.h form) into calls
// on `visit`, with `chart` in scope: visit(name, field) for each row with a
// field, visit.Dropped(name) for a handle, visit.Record(fn, index) for a
// record; both branches of a type choice.  No include guard: include it
// before each list, which undefines the macros at its end.
#define VX_ROW(since, field) visit(#field, chart.field);
#define VX_ROW_DEFAULT(since, field) visit(#field, chart.field);
#define VX_ROW_RAW(since, field) visit(#field, chart.field);
#define VX_ROW_PADDED(since, field, n) visit(#field, chart.field);
#define VX_ROW_ITEM(since, field) visit(#field, chart.field);
#define VX_ROW_FULL(since, field) visit(#field, chart.field);
#define VX_ROW_PARTIAL(since, field) visit(#field, chart.field);
#define VX_ROW_DROPPED(since, field) visit.Dropped(#field);
#define VX_ROW_RESERVED(since)
#define VX_ROW_RECORD(since, fn, index) visit.Record(&fn, index);
#define VX_ROWS_EACH(index, first, end) for (int index = first; index < end; ++index) {
#define VX_ROWS_FOR_TYPE(type) {
#define VX_ROWS_ELSE() \
    }                  \
    {
#define VX_ROWS_END() }
