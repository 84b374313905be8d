/*
 * Collects tensors, constant bytes and operations in vectors while the caller describes a graph,
 * then serializes them into one TensorFlow Lite flatbuffer. The operator methods read their input
 * shapes through ShapeOf, derive the output shape and pass an Operation to AddOperation, which
 * creates the output tensor. Tensor ids and buffer numbers are positions in those vectors, so
 * entries may be appended but never removed or reordered. Fail records an error without stopping
 * the building, and Finish looks at it before writing anything. Finish changes no member and uses
 * a fresh builder, so it can be called repeatedly.
 */
#include "tools/tflite/ModelWriter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "tools/tflite/TfliteModel_generated.h"

namespace tflite_writer {

namespace {

namespace format = tflite_format;

// Elements a shape holds, or -1 for a negative extent.
long ElementCount(const std::vector<int>& shape) {
    // Starting from 1 gives a scalar, whose shape is empty, one element; (2, 3, 4) gives 24 and a
    // zero extent gives 0.
    long count = 1;
    for (int extent : shape) {
        // Leaving at once keeps two negative extents from multiplying into a plausible count, as
        // (-2, -3) would into 6.
        if (extent < 0) {
            return -1;
        }
        count *= extent;
    }
    return count;
}

// Copies the values as they lie in memory, so three floats become 12 bytes in the host's byte
// order.
template <typename T>
std::vector<std::uint8_t> BytesOf(const std::vector<T>& values) {
    std::vector<std::uint8_t> bytes(values.size() * sizeof(T));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.empty()) {
        std::memcpy(bytes.data(), values.data(), bytes.size());
    }
    return bytes;
}

// The activation is stored in the options of the operator it follows, so it adds no RELU operation
// and no tensor of its own.
format::ActivationFunctionType ToFormat(Activation activation) {
    return activation == Activation::Relu ? format::ActivationFunctionType::RELU
                                          : format::ActivationFunctionType::NONE;
}

}  // namespace

ModelWriter::TensorId ModelWriter::AddInput(std::vector<int> shape) {
    // Zero extents pass. After a failure the tensor is added all the same, so the returned id
    // stays usable in later calls.
    if (ElementCount(shape) < 0) {
        Fail(fmt::format("input shape ({}) has a negative extent", fmt::join(shape, ", ")));
    }
    const TensorId id = AddTensor(std::move(shape), Type::Float32, {}, "input");
    inputs_.push_back(id);
    return id;
}

ModelWriter::TensorId ModelWriter::AddConstant(std::vector<int> shape, std::vector<float> values) {
    // This also catches negative extents, since their count of -1 equals no size. A shape of (2,
    // 3) needs 6 values, an empty shape exactly one.
    if (ElementCount(shape) != static_cast<long>(values.size())) {
        Fail(fmt::format("constant of shape ({}) given {} values", fmt::join(shape, ", "),
                         values.size()));
    }
    return AddTensor(std::move(shape), Type::Float32, BytesOf(values), "constant");
}

void ModelWriter::AddOutput(TensorId tensor) {
    // Called only for its check of the id; the shape is not needed.
    ShapeOf(tensor, "output");
    outputs_.push_back(tensor);
}

ModelWriter::TensorId ModelWriter::Reshape(TensorId input, std::vector<int> shape) {
    const long count = ElementCount(ShapeOf(input, "RESHAPE"));
    // Only the first -1 is treated as free.
    const auto free = std::find(shape.begin(), shape.end(), -1);
    std::vector<int> resolved = shape;
    if (free != shape.end()) {
        std::vector<int> known = shape;
        known.erase(known.begin() + (free - shape.begin()));
        const long rest = ElementCount(known);
        // The test for a positive rest prevents a division by zero and turns down a second -1, for
        // which ElementCount returns -1. For 24 elements and (2, -1, 3), rest is 6 and the free
        // extent becomes 4.
        if (rest > 0 && count % rest == 0) {
            resolved[free - shape.begin()] = static_cast<int>(count / rest);
        }
    }
    // A -1 that could not be resolved is still in place here and makes the count -1, so that case
    // ends in this error too.
    if (ElementCount(resolved) != count) {
        Fail(fmt::format("RESHAPE of {} elements to ({})", count, fmt::join(shape, ", ")));
    }
    // The file keeps the shape as the caller gave it, -1 included, both as the second input and in
    // the options. Only the output tensor gets the resolved extents.
    Operation operation(Op::Reshape, {input, AddIntConstant(shape)});
    operation.newShape = shape;
    return AddOperation(std::move(operation), resolved);
}

ModelWriter::TensorId ModelWriter::FullyConnected(TensorId input, TensorId weights, TensorId bias,
                                                  Activation activation) {
    const std::vector<int> weightShape = ShapeOf(weights, "FULLY_CONNECTED");
    const long count = ElementCount(ShapeOf(input, "FULLY_CONNECTED"));
    const std::vector<int> biasShape = ShapeOf(bias, "FULLY_CONNECTED");
    int rows = 0;
    int units = 0;
    // The order matters: the rank is tested before any extent is indexed, and the width is known
    // to be positive before it divides. An input of (2, 4, 8) holds 64 elements, so weights of
    // (16, 8) give 8 rows and an output of (8, 16).
    if (weightShape.size() != 2 || weightShape[1] <= 0 || count % weightShape[1] != 0 ||
        biasShape != std::vector<int>{weightShape[0]}) {
        Fail(fmt::format("FULLY_CONNECTED of {} elements with weights ({}) and bias ({})", count,
                         fmt::join(weightShape, ", "), fmt::join(biasShape, ", ")));
    } else {
        rows = static_cast<int>(count / weightShape[1]);
        units = weightShape[0];
    }
    Operation operation(Op::FullyConnected, {input, weights, bias});
    operation.activation = activation;
    return AddOperation(std::move(operation), {rows, units});
}

ModelWriter::TensorId ModelWriter::Conv2D(TensorId input, TensorId filter, TensorId bias,
                                          int strideHeight, int strideWidth, Padding padding,
                                          Activation activation) {
    const std::vector<int> in = ShapeOf(input, "CONV_2D");
    const std::vector<int> kernel = ShapeOf(filter, "CONV_2D");
    const std::vector<int> biasShape = ShapeOf(bias, "CONV_2D");
    std::vector<int> out{0, 0, 0, 0};
    const auto extent = [&](int size, int kernelSize, int stride) {
        // Same rounds size / stride up, Valid counts the positions where the whole kernel fits.
        // For size 7, kernel 3 and stride 2, Same gives 8 / 2 = 4 and Valid gives 6 / 2 = 3.
        return padding == Padding::Same ? (size + stride - 1) / stride
                                        : (size - kernelSize + stride) / stride;
    };
    // Ranks come first because the later tests index the shapes. The strides must be at least 1
    // before extent divides by them, and with Valid padding the kernel may not exceed the input.
    if (in.size() != 4 || kernel.size() != 4 || kernel[3] != in[3] ||
        biasShape != std::vector<int>{kernel[0]} || strideHeight < 1 || strideWidth < 1 ||
        (padding == Padding::Valid && (in[1] < kernel[1] || in[2] < kernel[2]))) {
        Fail(fmt::format("CONV_2D of ({}) with filter ({}), bias ({}) and strides {}x{}",
                         fmt::join(in, ", "), fmt::join(kernel, ", "), fmt::join(biasShape, ", "),
                         strideHeight, strideWidth));
    } else {
        out = {in[0], extent(in[1], kernel[1], strideHeight), extent(in[2], kernel[2], strideWidth),
               kernel[0]};
    }
    Operation operation(Op::Conv2D, {input, filter, bias});
    operation.activation = activation;
    operation.padding = padding;
    operation.strideHeight = strideHeight;
    operation.strideWidth = strideWidth;
    return AddOperation(std::move(operation), out);
}

ModelWriter::TensorId ModelWriter::Relu(TensorId input) {
    return AddOperation(Operation(Op::Relu, {input}), ShapeOf(input, "RELU"));
}

ModelWriter::TensorId ModelWriter::Logistic(TensorId input) {
    return AddOperation(Operation(Op::Logistic, {input}), ShapeOf(input, "LOGISTIC"));
}

ModelWriter::TensorId ModelWriter::ReduceMax(TensorId input, std::vector<int> axes, bool keepDims) {
    const std::vector<int> in = ShapeOf(input, "REDUCE_MAX");
    // Flags rather than a list make a repeated axis count once in the output shape.
    std::vector<bool> reduced(in.size(), false);
    for (int axis : axes) {
        // Axes count from 0; a negative one is an error and does not count from the end.
        if (axis < 0 || axis >= static_cast<int>(in.size())) {
            Fail(fmt::format("REDUCE_MAX over axis {} of a rank {} tensor", axis, in.size()));
        } else {
            reduced[axis] = true;
        }
    }
    // Reducing (2, 5, 3) over axis 1 gives (2, 1, 3) with keepDims and (2, 3) without.
    std::vector<int> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!reduced[i]) {
            out.push_back(in[i]);
        } else if (keepDims) {
            out.push_back(1);
        }
    }
    Operation operation(Op::ReduceMax, {input, AddIntConstant(axes)});
    operation.keepDims = keepDims;
    return AddOperation(std::move(operation), out);
}

ModelWriter::TensorId ModelWriter::Sub(TensorId a, TensorId b) {
    const std::vector<int> left = ShapeOf(a, "SUB");
    const std::vector<int> right = ShapeOf(b, "SUB");
    // Broadcast from the last axis: each pair of extents must match or one of them be 1.
    std::vector<int> out(std::max(left.size(), right.size()), 1);
    // i counts from the last axis, and the shorter shape is treated as if it had leading extents
    // of 1. So (4, 3) and (3) give (4, 3).
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int l = i < left.size() ? left[left.size() - 1 - i] : 1;
        const int r = i < right.size() ? right[right.size() - 1 - i] : 1;
        if (l != r && l != 1 && r != 1) {
            Fail(
                fmt::format("SUB of ({}) and ({})", fmt::join(left, ", "), fmt::join(right, ", ")));
        }
        // Either side may be stretched: (1, 3) and (4, 1) give (4, 3).
        out[out.size() - 1 - i] = l == 1 ? r : l;
    }
    return AddOperation(Operation(Op::Sub, {a, b}), out);
}

ModelWriter::TensorId ModelWriter::AddTensor(std::vector<int> shape, Type type,
                                             std::vector<std::uint8_t> data,
                                             const std::string& kind) {
    // The id is the position the tensor is about to take, so it must be read before the push.
    const auto id = static_cast<TensorId>(tensors_.size());
    Tensor tensor;
    tensor.shape = std::move(shape);
    tensor.type = type;
    tensor.name = fmt::format("{}_{}", kind, id);
    // Tensors without data keep buffer 0, the empty one present from the start, so the first
    // constant gets buffer 1.
    if (!data.empty()) {
        tensor.buffer = static_cast<std::uint32_t>(buffers_.size());
        buffers_.push_back(std::move(data));
    }
    tensors_.push_back(std::move(tensor));
    return id;
}

// The values become a one-dimensional tensor that takes an id of its own. A Reshape or ReduceMax
// therefore uses two ids, and callers can't assume that consecutive operators have consecutive
// ids.
ModelWriter::TensorId ModelWriter::AddIntConstant(std::vector<int> values) {
    const int size = static_cast<int>(values.size());
    return AddTensor({size}, Type::Int32, BytesOf(values), "shape");
}

// Every operation has one float output. Because inputs are checked against tensors that already
// exist, the list holds producers before their users, the order in which the runtime executes it.
ModelWriter::TensorId ModelWriter::AddOperation(Operation operation, std::vector<int> outputShape) {
    const TensorId output = AddTensor(std::move(outputShape), Type::Float32, {}, "tensor");
    operation.outputs = {output};
    operations_.push_back(std::move(operation));
    return output;
}

std::vector<int> ModelWriter::ShapeOf(TensorId tensor, const char* operation) {
    if (tensor < 0 || tensor >= static_cast<TensorId>(tensors_.size())) {
        Fail(fmt::format("{} given unknown tensor {}", operation, tensor));
        return {};
    }
    // Returned by value, because callers go on to add tensors, and a growing tensors_ would leave
    // a reference dangling.
    return tensors_[tensor].shape;
}

void ModelWriter::Fail(std::string error) {
    if (error_.empty()) {
        error_ = std::move(error);
    }
}

WrittenModel ModelWriter::Finish(const std::string& description) const {
    if (!error_.empty()) {
        return {{}, error_};
    }
    if (inputs_.empty() || outputs_.empty()) {
        return {{}, "a model needs at least one input and one output"};
    }

    // A flatbuffer is built from the leaves up: strings, vectors and child tables must be complete
    // before the table that refers to them is started. That is why the model itself is created
    // last.
    flatbuffers::FlatBufferBuilder builder;

    // One code per operator kind, numbered in order of first use.
    std::map<Op, std::uint32_t> codeIndex;
    std::vector<flatbuffers::Offset<format::OperatorCode>> codes;
    for (const Operation& operation : operations_) {
        if (codeIndex.contains(operation.op)) {
            continue;
        }
        static const std::map<Op, format::BuiltinOperator> kBuiltin{
            {Op::Conv2D, format::BuiltinOperator::CONV_2D},
            {Op::FullyConnected, format::BuiltinOperator::FULLY_CONNECTED},
            {Op::Logistic, format::BuiltinOperator::LOGISTIC},
            {Op::Relu, format::BuiltinOperator::RELU},
            {Op::Reshape, format::BuiltinOperator::RESHAPE},
            {Op::Sub, format::BuiltinOperator::SUB},
            {Op::ReduceMax, format::BuiltinOperator::REDUCE_MAX}};
        // at throws for a kind missing from the table, so a new Op needs an entry there as well as
        // a case in the switch below.
        const format::BuiltinOperator builtin = kBuiltin.at(operation.op);
        // Every code we write fits the old one-byte field too, which older readers need.
        codeIndex[operation.op] = static_cast<std::uint32_t>(codes.size());
        codes.push_back(
            format::CreateOperatorCode(builder, static_cast<std::int8_t>(builtin), 1, builtin));
    }

    std::vector<flatbuffers::Offset<format::Tensor>> tensors;
    // Written in id order, so the ids held by the operations, inputs_ and outputs_ serve unchanged
    // as tensor indices in the file.
    for (const Tensor& tensor : tensors_) {
        tensors.push_back(format::CreateTensor(
            builder, builder.CreateVector(tensor.shape),
            tensor.type == Type::Int32 ? format::TensorType::INT32 : format::TensorType::FLOAT32,
            tensor.buffer, builder.CreateString(tensor.name)));
    }

    std::vector<flatbuffers::Offset<format::Operator>> operators;
    for (const Operation& operation : operations_) {
        auto optionsType = format::BuiltinOptions::NONE;
        flatbuffers::Offset<void> options;
        switch (operation.op) {
            case Op::Conv2D:
                optionsType = format::BuiltinOptions::Conv2DOptions;
                // The stride width goes before the height here, the reverse of Conv2D's own
                // parameters. Both are ints, so a swap would compile unnoticed.
                options = format::CreateConv2DOptions(builder,
                                                      operation.padding == Padding::Same
                                                          ? format::Padding::SAME
                                                          : format::Padding::VALID,
                                                      operation.strideWidth, operation.strideHeight,
                                                      ToFormat(operation.activation))
                              .Union();
                break;
            case Op::FullyConnected:
                optionsType = format::BuiltinOptions::FullyConnectedOptions;
                options =
                    format::CreateFullyConnectedOptions(builder, ToFormat(operation.activation))
                        .Union();
                break;
            case Op::Reshape:
                optionsType = format::BuiltinOptions::ReshapeOptions;
                options =
                    format::CreateReshapeOptions(builder, builder.CreateVector(operation.newShape))
                        .Union();
                break;
            case Op::Sub:
                optionsType = format::BuiltinOptions::SubOptions;
                options = format::CreateSubOptions(builder).Union();
                break;
            case Op::ReduceMax:
                optionsType = format::BuiltinOptions::ReducerOptions;
                options = format::CreateReducerOptions(builder, operation.keepDims).Union();
                break;
            // These two have no options to store and keep the NONE type and null offset set above.
            case Op::Logistic:
            case Op::Relu:
                break;
        }
        operators.push_back(format::CreateOperator(
            builder, codeIndex.at(operation.op), builder.CreateVector(operation.inputs),
            builder.CreateVector(operation.outputs), optionsType, options));
    }

    const auto subgraph =
        format::CreateSubGraph(builder, builder.CreateVector(tensors),
                               builder.CreateVector(inputs_), builder.CreateVector(outputs_),
                               builder.CreateVector(operators), builder.CreateString("main"));

    std::vector<flatbuffers::Offset<format::Buffer>> buffers;
    // The order has to stay that of buffers_, since the tensors refer to their data by position.
    for (const std::vector<std::uint8_t>& data : buffers_) {
        // Only buffer 0 gets here, because AddTensor stores no empty data.
        if (data.empty()) {
            buffers.push_back(format::CreateBuffer(builder));
        } else {
            // Aligned so that the runtime can read the floats in place.
            builder.ForceVectorAlignment(data.size(), sizeof(std::uint8_t), 16);
            buffers.push_back(format::CreateBuffer(builder, builder.CreateVector(data)));
        }
    }

    constexpr std::uint32_t kSchemaVersion = 3;
    const auto subgraphs = std::vector{subgraph};
    const auto model = format::CreateModel(
        builder, kSchemaVersion, builder.CreateVector(codes), builder.CreateVector(subgraphs),
        builder.CreateString(description), builder.CreateVector(buffers));
    format::FinishModelBuffer(builder, model);

    // The pointer is valid only once the buffer is finished, and the memory belongs to the
    // builder, so the bytes are copied out before it is destroyed.
    const std::uint8_t* begin = builder.GetBufferPointer();
    return {std::vector<std::uint8_t>(begin, begin + builder.GetSize()), {}};
}

}  // namespace tflite_writer
