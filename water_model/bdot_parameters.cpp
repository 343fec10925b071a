// The "-bdot" entry of the aqueous-model block: b-dot interpolated over the triangulated table
// of (temperature, pressure, 100 b-dot) points at the grid's temperatures and pressures.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "data_model/data_file_parser.h"
#include "data_model/input_file.h"
#include "run_control/text_constants.h"
#include "water_model/aqueous_model_block.h"
#include "water_model/aqueous_model_stage.h"
#include "water_model/triangle_search.h"
#include "water_model/water_property_grids.h"

void AqueousModelStage::write_bdot_parameters() {
    const std::string path = DATA_DIR + BDOT_TABLE_FILE;
    std::ifstream stream;
    open_input_file(stream, path, "b-dot table");
    DataFileParser parser;
    std::string line;

    // First pass: count the points, so that the arrays are sized once and exactly.
    int32_t n = 0;
    {
        InputFile table{stream, path};
        while (!stream.eof()) {
            parser.read_data_line(table, line);
            if (!line.empty())
                ++n;
        }
    }

    // Back to the start for the second pass.
    stream.clear();
    stream.seekg(0);

    std::vector<double> points(2 * static_cast<size_t>(n));
    std::vector<double> values(n);

    // Second pass: one reader serves all lines, its state cleared and its text replaced each time.
    InputFile table{stream, path};
    std::istringstream fields;
    for (int32_t i = 0; i < n && !stream.eof();) {
        parser.read_data_line(table, line);
        if (line.empty())
            continue;
        fields.clear();
        fields.str(line);
        if (!(fields >> points[2 * i] >> points[2 * i + 1] >> values[i]))
            throw std::runtime_error(line_location(path, table.line_number) +
                                     ": a b-dot table line needs three numbers (temperature, "
                                     "pressure and 100 times b-dot).");
        ++i;
    }

    stream.close();

    // Each grid point is looked up at its own temperature and pressure.
    double temperatures[GRID_POINTS];
    grid_temperatures(temperatures);
    double queries[2 * GRID_POINTS];
    for (int i = 0; i < GRID_POINTS; ++i) {
        queries[2 * i] = temperatures[i];
        queries[2 * i + 1] = grid_pressure[i];
    }

    double results[GRID_POINTS];
    interpolate_on_triangulation(n, points.data(), values.data(), GRID_POINTS, queries, results);

    // The table holds 100 times b-dot.
    for (double &value : results)
        value /= 100;

    write_value_rows("-bdot", results);
}
