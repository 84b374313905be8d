#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tflite_writer {

enum class Activation { None, Relu };
enum class Padding { Same, Valid };

// A finished model file, or why it could not be written (then bytes is empty).
struct WrittenModel {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

// Builds a TensorFlow Lite model file of one graph of float32 tensors, operator by operator.
// Each operator method takes tensor ids and returns the id of its output, whose shape the writer
// works out. The first inconsistent call (wrong sizes, unknown ids) is kept and reported by
// Finish; later calls still return ids so that the building code needs no checks of its own.
class ModelWriter {
  public:
    using TensorId = int;

    // A graph input, filled by the caller at run time.
    TensorId AddInput(std::vector<int> shape);
    // Weights stored in the file; values in row-major order, as many as the shape holds.
    TensorId AddConstant(std::vector<int> shape, std::vector<float> values);
    // Marks a tensor as a graph output, in the order of the calls.
    void AddOutput(TensorId tensor);

    // One extent may be -1: it takes what is left of the element count.
    TensorId Reshape(TensorId input, std::vector<int> shape);
    // input (..., K) taken as rows of K; weights (N, K); bias (N). Output (rows, N).
    TensorId FullyConnected(TensorId input, TensorId weights, TensorId bias, Activation activation);
    // input (batch, height, width, channels); filter (outChannels, kh, kw, channels);
    // bias (outChannels). Output (batch, outHeight, outWidth, outChannels).
    TensorId Conv2D(TensorId input, TensorId filter, TensorId bias, int strideHeight,
                    int strideWidth, Padding padding, Activation activation);
    TensorId Relu(TensorId input);
    TensorId Logistic(TensorId input);
    // The largest element over the given axes.
    TensorId ReduceMax(TensorId input, std::vector<int> axes, bool keepDims);
    // a - b, with b broadcast to a's shape in the usual way.
    TensorId Sub(TensorId a, TensorId b);

    WrittenModel Finish(const std::string& description) const;

  private:
    enum class Type { Float32, Int32 };
    struct Tensor {
        std::vector<int> shape;
        Type type = Type::Float32;
        // Index into buffers_; 0 is the empty buffer of computed tensors.
        std::uint32_t buffer = 0;
        std::string name;
    };
    enum class Op { Conv2D, FullyConnected, Logistic, Relu, Reshape, Sub, ReduceMax };
    struct Operation {
        Operation(Op kind, std::vector<int> inputTensors)
            : op(kind), inputs(std::move(inputTensors)) {}

        Op op;
        std::vector<int> inputs;
        std::vector<int> outputs;
        Activation activation = Activation::None;
        Padding padding = Padding::Same;
        int strideHeight = 1;
        int strideWidth = 1;
        std::vector<int> newShape;
        bool keepDims = false;
    };

    TensorId AddTensor(std::vector<int> shape, Type type, std::vector<std::uint8_t> data,
                       const std::string& kind);
    TensorId AddIntConstant(std::vector<int> values);
    TensorId AddOperation(Operation operation, std::vector<int> outputShape);
    // The shape of a known tensor; an unknown id records an error and gives an empty shape.
    std::vector<int> ShapeOf(TensorId tensor, const char* operation);
    void Fail(std::string error);

    std::vector<Tensor> tensors_;
    std::vector<std::vector<std::uint8_t>> buffers_{{}};
    std::vector<Operation> operations_;
    std::vector<int> inputs_;
    std::vector<int> outputs_;
    std::string error_;
};

}  // namespace tflite_writer
