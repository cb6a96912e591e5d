import Qt3D.Render 2.15

// The translucent boxes' shaders, one instance shared by every area: blended as the floor is,
// drawn whatever lies in front of them and from both sides.
Effect {
    id: root

    property string vertexShader: Shaders.gl3.actionArea.vertex
    property string fragmentShader: Shaders.gl3.actionArea.fragment
    property string logPrefix: "actionArea shader : "
    property int minorVersion: 3

    techniques: Technique {
        filterKeys: FilterKey {
            name: "renderingStyle"
            value: "forward"
        }
        graphicsApiFilter {
            api: GraphicsApiFilter.OpenGL
            profile: GraphicsApiFilter.CoreProfile
            majorVersion: 3
            minorVersion: root.minorVersion
        }
        renderPasses: RenderPass {
            shaderProgram: ShaderProgram {
                vertexShaderCode: loadSource(root.vertexShader)
                fragmentShaderCode: loadSource(root.fragmentShader)
                onLogChanged: console.log(root.logPrefix + log)
            }
            renderStates: [
                BlendEquationArguments {
                    sourceRgb: BlendEquationArguments.SourceAlpha
                    destinationRgb: BlendEquationArguments.OneMinusSourceAlpha
                    sourceAlpha: BlendEquationArguments.Zero
                    destinationAlpha: BlendEquationArguments.One
                },
                BlendEquation {
                    blendFunction: BlendEquation.Add
                },
                DepthTest {
                    depthFunction: DepthTest.Always
                },
                CullFace {
                    mode: CullFace.NoCulling
                }
            ]
        }
    }
}
